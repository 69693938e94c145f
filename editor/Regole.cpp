/*
 * Decides which characters a field takes and what its text becomes when the focus leaves it. Whole
 * texts pass through the same per-character filter as keystrokes, and the numeric corrections
 * share one tolerant digit reader. The functions keep no state and do not check a field's maximum
 * length.
 */
#include "Regole.h"

namespace editor {

namespace {

constexpr char16_t kBackspace = 8;
// "ÿ", whose byte in the code page is the unit's fill byte.
constexpr char16_t kRiempimentoPeriferica = 0xFF;

bool cifra(char16_t u) {
    return u >= u'0' && u <= u'9';
}

// "007" becomes "7", "000" becomes "0", and "99" with a maximum of 15 becomes "15". Empty text
// would become "0", so callers handle it first.
QString senzaZeri(const QString& testo, int massimo) {
    const int v = valoreNumerico(testo);
    return v > massimo ? QString::number(massimo) : QString::number(v);
}

} // namespace

std::optional<QChar> filtraCarattere(Classe c, QChar ch) {
    const char16_t u = ch.unicode();
    if (u == kBackspace || c == Classe::Libero)
        return ch;
    switch (c) {
    case Classe::Cifre:
        return cifra(u) ? std::optional<QChar>(ch) : std::nullopt;
    case Classe::UnaCifra:
        return (u >= u'1' && u <= u'9') ? std::optional<QChar>(ch) : std::nullopt;
    case Classe::CifreEP:
        if (u == u'p')
            return QChar(u'P');
        return (cifra(u) || u == u'P') ? std::optional<QChar>(ch) : std::nullopt;
    case Classe::Esadecimale:
        // Small and capital letters lie 32 apart in the code, so 'a' (97) becomes 'A' (65).
        if (u >= u'a' && u <= u'f')
            return QChar(char16_t(u - 32));
        return (cifra(u) || (u >= u'A' && u <= u'F')) ? std::optional<QChar>(ch) : std::nullopt;
    case Classe::LiberoPeriferica:
        return u == kRiempimentoPeriferica ? std::nullopt : std::optional<QChar>(ch);
    case Classe::Libero:
        break;
    }
    return ch;
}

// Refused characters are left out and the rest is kept: "1-2" becomes "12" for Cifre. Backspace
// passes the filter as a key but must not end up in the text.
QString filtraTesto(Classe c, const QString& t) {
    QString r;
    r.reserve(t.size());
    for (QChar ch : t)
        if (auto f = filtraCarattere(c, ch); f && f->unicode() != kBackspace)
            r += *f;
    return r;
}

int valoreNumerico(const QString& testo) {
    int v = 0;
    for (QChar ch : testo) {
        // The limit is tested before multiplying, so v never exceeds 1000009 and cannot overflow.
        // Longer numbers are cut short, yet stay well above the maximums used here.
        if (!cifra(ch.unicode()) || v > 100000)
            break;
        v = v * 10 + (ch.unicode() - u'0');
    }
    return v;
}

QString testoCorretto(Correzione c, const QString& testo) {
    switch (c) {
    case Correzione::ZeriASinistra:
        // "12" becomes "0012"; four or more characters stay as they are.
        return testo.size() >= 4 ? testo : QString(4 - testo.size(), QLatin1Char('0')) + testo;
    case Correzione::Massimo15:
        return testo.isEmpty() ? testo : senzaZeri(testo, 15);
    case Correzione::Massimo90:
        return testo.isEmpty() ? testo : senzaZeri(testo, 90);
    case Correzione::Massimo240:
        return testo.isEmpty() ? QStringLiteral("0") : senzaZeri(testo, 240);
    // AssociazioniNumero acts on check boxes, which are out of reach here, so the text is returned
    // unchanged.
    case Correzione::Nessuna:
    case Correzione::AssociazioniNumero:
        break;
    }
    return testo;
}

} // namespace editor
