#include "DomandeRiga.h"

#include <QRegularExpression>

namespace cli {

DomandeRiga::DomandeRiga(QTextStream& err, Dettaglio dettaglio, std::function<void()> prima)
    : err_(err), dettaglio_(std::move(dettaglio)), prima_(std::move(prima)) {}

editor::Risposta DomandeRiga::chiedi(const editor::Messaggio& m) {
    ++mostrati_;
    // A script reads one line per message, whatever breaks the box's text had.
    static const QRegularExpression aCapo(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    QString riga = m.testo.trimmed().replace(aCapo, QStringLiteral(" "));
    if (dettaglio_) {
        if (const QString d = dettaglio_(); !d.isEmpty())
            riga += QStringLiteral(" (%1)").arg(d);
    }
    if (prima_)
        prima_();
    err_ << riga << Qt::endl;
    // The messages of a run offer OK alone; anything else would be declined all the same.
    return editor::Risposta::Ok;
}

std::optional<QString> DomandeRiga::fileDaAprire(const editor::DialogoFile&) {
    return std::nullopt;
}

std::optional<QString> DomandeRiga::fileDaSalvare(const editor::DialogoFile&) {
    return std::nullopt;
}

// Told as a message; a run without a window takes none of the rows, as it declines the rest.
std::optional<int> DomandeRiga::scegli(const editor::Scelta& s) {
    chiedi({s.testo, s.titolo});
    return std::nullopt;
}

} // namespace cli
