#pragma once

// The window's questions as the link asks them: when a transfer or the live test cannot open
// the port, its message keeps its first line and gains a second one with the cause (the
// device, and why the system refused it), as the command line tells it.

#include "Domande.h"

#include <functional>

namespace comunicazione {

class DomandeConCausa : public editor::Domande {
public:
    // `causa` gives the device and why its last open failed, once; empty when there is none.
    DomandeConCausa(editor::Domande& domande, std::function<QString()> causa);

    editor::Risposta chiedi(const editor::Messaggio& m) override;
    std::optional<QString> fileDaAprire(const editor::DialogoFile& d) override;
    std::optional<QString> fileDaSalvare(const editor::DialogoFile& d) override;
    std::optional<int> scegli(const editor::Scelta& s) override;

private:
    editor::Domande& domande_;
    std::function<QString()> causa_;
};

} // namespace comunicazione
