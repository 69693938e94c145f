/*
 * Turns the constant code tables into the text rows of the picker's list.
 */
#include "ListeCodici.h"

namespace editor {

namespace {

template <std::size_t N> QStringList righe(const std::array<VoceCodice, N>& voci) {
    QStringList r;
    r.reserve(int(N));
    for (const VoceCodice& v : voci)
        r.append(rigaCodice(v));
    return r;
}

} // namespace

QString rigaCodice(const VoceCodice& voce) {
    // The first hyphen must directly follow the code and its blanks: RecuperaCodice cuts there,
    // getting "100" from " 100  -  Soccorso medico".
    return QLatin1Char(' ') + QLatin1String(voce.codice) + QLatin1String("  -  ") +
           QLatin1String(voce.descrizione);
}

QStringList CaricaCodiciPrincipaliContactID() {
    return righe(kCodiciPrincipaliContactID);
}
QStringList CaricaCodiciContactID() {
    return righe(kCodiciContactID);
}
QStringList CaricaCodiciEvento() {
    return righe(kCodiciAltriFormati);
}

} // namespace editor
