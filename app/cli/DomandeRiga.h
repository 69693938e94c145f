#pragma once

#include "Domande.h"

#include <QTextStream>

#include <functional>

namespace cli {

// The questions of a run without a window: each message's text goes to standard error as one
// line and is answered as its OK button would be. No file dialog or list can be shown:
// none is chosen.
class DomandeRiga : public editor::Domande {
public:
    // What the line of a message adds in brackets; empty for nothing. Asked at every message.
    using Dettaglio = std::function<QString()>;

    // `prima`, when given, is called before each message's line is written.
    explicit DomandeRiga(QTextStream& err, Dettaglio dettaglio = {},
                         std::function<void()> prima = {});

    editor::Risposta chiedi(const editor::Messaggio& m) override;
    std::optional<QString> fileDaAprire(const editor::DialogoFile& d) override;
    std::optional<QString> fileDaSalvare(const editor::DialogoFile& d) override;
    std::optional<int> scegli(const editor::Scelta& s) override;

    // How many messages have been shown.
    int mostrati() const { return mostrati_; }

private:
    QTextStream& err_;
    Dettaglio dettaglio_;
    std::function<void()> prima_;
    int mostrati_ = 0;
};

} // namespace cli
