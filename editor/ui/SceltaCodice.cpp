/*
 * Turns a picked row and a destination number into a field and its text. scriviCodiceScelto runs
 * the chain: campoCodice finds the field, RecuperaCodice extracts the code and codiceComposto fits
 * it to the format.
 */
#include "SceltaCodice.h"

#include "ListeCodici.h"

namespace editor {

std::optional<CampoCodice> campoCodice(int destinazioneCodice) {
    const bool ripristino = destinazioneCodice >= kBaseRipristino;
    const Testo testo = ripristino ? Testo::txtRipristino : Testo::txtAllarme;
    // 102 becomes index 2 of txtRipristino, while 2 stays index 2 of txtAllarme.
    const int indice = ripristino ? destinazioneCodice - kBaseRipristino : destinazioneCodice;
    // The periodic test has no restore field, so txtRipristino stops one short of txtAllarme.
    if (destinazioneCodice < 0 || indice >= elementi(testo))
        return std::nullopt;
    return CampoCodice{testo, indice};
}

QString RecuperaCodice(const QString& riga) {
    // A row without a hyphen comes back whole, trimmed.
    return riga.section(QLatin1Char('-'), 0, 0).trimmed();
}

QString RecuperaZona(int intZona) {
    if (intZona >= 1 && intZona <= 9)
        return QString::number(intZona);
    switch (intZona) {
    case 10: // Assenza linea telefonica
        return QStringLiteral("1");
    case 11: // Avaria cellulare
        return QStringLiteral("2");
    case 12: // Test periodico di sopravvivenza
        return QStringLiteral("0");
    default:
        return QString();
    }
}

QString codiceComposto(int formato, const QString& codice, int indiceEvento) {
    if (formato == kFormatoContactID)
        return codice;
    // The index counts from 0, the position from 1: code "3" for index 8 gives "39", for index 11
    // (position 12) "30".
    return codice + RecuperaZona(indiceEvento + 1);
}

bool scriviCodiceScelto(DatiProgrammazione& dati, int destinazioneCodice, const QString& riga) {
    const int formato = dati.indice(Lista::cmbFormatoDati);
    const std::optional<CampoCodice> campo = campoCodice(destinazioneCodice);
    const QString codice = RecuperaCodice(riga);
    // Every refusal comes before setTesto, and this check also makes it sound to dereference campo
    // below.
    if (formato == kFormatoNessuno || !campo || codice.isEmpty())
        return false;
    dati.setTesto(campo->testo, campo->indice, codiceComposto(formato, codice, campo->indice));
    return true;
}

QStringList codiciIniziali(int formato) {
    if (formato == kFormatoNessuno)
        return {};
    return formato == kFormatoContactID ? CaricaCodiciPrincipaliContactID() : CaricaCodiciEvento();
}

} // namespace editor
