/*
 * Passes each question on to domande_ unchanged, except that the message for an inaccessible port
 * gains the cause as a second line when there is one.
 */
#include "DomandeConCausa.h"

#include "MessaggiTrasferimento.h"

namespace comunicazione {

DomandeConCausa::DomandeConCausa(editor::Domande& domande, std::function<QString()> causa)
    : domande_(domande), causa_(std::move(causa)) {}

// causa_ is called for every message, whichever it is, so a cause it gives only once is used up
// even by an unrelated one.
editor::Risposta DomandeConCausa::chiedi(const editor::Messaggio& m) {
    const QString causa = causa_ ? causa_() : QString();
    if (causa.isEmpty() || m.testo != messaggioPortaInaccessibile().testo)
        return domande_.chiedi(m);
    editor::Messaggio conCausa = m;
    conCausa.testo += QLatin1Char('\n') + causa;
    return domande_.chiedi(conCausa);
}

std::optional<QString> DomandeConCausa::fileDaAprire(const editor::DialogoFile& d) {
    return domande_.fileDaAprire(d);
}

std::optional<QString> DomandeConCausa::fileDaSalvare(const editor::DialogoFile& d) {
    return domande_.fileDaSalvare(d);
}

std::optional<int> DomandeConCausa::scegli(const editor::Scelta& s) {
    return domande_.scegli(s);
}

} // namespace comunicazione
