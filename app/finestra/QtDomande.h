#pragma once

#include "Domande.h"

#include <QPointer>
#include <QWidget>

namespace app {

// The program's questions as the user sees them: message boxes, the file dialogs and the list
// of a choice.
class QtDomande : public editor::Domande {
public:
    explicit QtDomande(QWidget* genitore = nullptr) : genitore_(genitore) {}
    // The window the boxes and dialogs stand over.
    void setGenitore(QWidget* genitore) { genitore_ = genitore; }

    editor::Risposta chiedi(const editor::Messaggio& m) override;
    std::optional<QString> fileDaAprire(const editor::DialogoFile& d) override;
    std::optional<QString> fileDaSalvare(const editor::DialogoFile& d) override;
    std::optional<int> scegli(const editor::Scelta& s) override;
    std::optional<QString> chiediTesto(const editor::RichiestaTesto& r) override;

private:
    QWidget* genitoreAttuale() const;

    QPointer<QWidget> genitore_;
};

} // namespace app
