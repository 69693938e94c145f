/*
 * Builds the customer's data from the editor's values and compares it, puts records, kinds,
 * outcomes and differences into words for the user, and checks whether a plain number falls within
 * the stored kinds and outcomes. The functions share no state.
 */
#include "Tipi.h"

#include "ValoriLeggibili.h"

#include <QStringList>

#include <algorithm>

namespace archivio {

bool DatiCliente::operator==(const DatiCliente& o) const {
    // A field added to the struct must be added here too, or a change in it alone would pass as
    // equal.
    return nome == o.nome && titolo == o.titolo && indirizzo == o.indirizzo &&
           localita == o.localita && cap == o.cap && telefono1 == o.telefono1 &&
           telefono2 == o.telefono2 && fax == o.fax && email == o.email && note == o.note;
}

DatiCliente datiCliente(const editor::Valori& v) {
    using editor::Testo;
    // The values fill the struct by position, in the order its fields are declared. All are
    // strings, so a swapped pair would still compile.
    return {v.testo(Testo::txtNome),      v.testo(Testo::txtTitolo), v.testo(Testo::txtIndirizzo),
            v.testo(Testo::txtLocalita),  v.testo(Testo::txtCap),    v.testo(Testo::txtTelefono1),
            v.testo(Testo::txtTelefono2), v.testo(Testo::txtFax),    v.testo(Testo::txtEmail),
            v.testo(Testo::txtNote)};
}

QString testoAutore(const Registrazione& r) {
    if (r.tecnico.isEmpty() || r.tecnico == r.autore)
        return r.autore;
    // Both values go in with one call, so a "%2" inside a name stays as typed.
    return QStringLiteral("%1 (%2)").arg(r.tecnico, r.autore);
}

QString testoTipo(Tipo t) {
    switch (t) {
    case Tipo::Programmazione:
        return QStringLiteral("Programmazione");
    case Tipo::Lettura:
        return QStringLiteral("Lettura");
    case Tipo::ProgrammazioneVerificata:
        return QStringLiteral("Programmazione verificata");
    case Tipo::CopiaSicurezza:
        return QStringLiteral("Copia di sicurezza");
    case Tipo::Ripristino:
        return QStringLiteral("Ripristino");
    case Tipo::Importazione:
        return QStringLiteral("Importazione");
    case Tipo::Scheda:
        return QStringLiteral("Scheda");
    case Tipo::Unione:
        return QStringLiteral("Unione");
    case Tipo::Spostamento:
        return QStringLiteral("Spostamento");
    }
    // Reached only by a number outside the enum, which gives an empty text.
    return QString();
}

QString testoEsito(Esito e) {
    switch (e) {
    case Esito::Riuscita:
        return QStringLiteral("riuscita");
    case Esito::NonRiuscita:
        return QStringLiteral("non riuscita");
    case Esito::Differenze:
        return QStringLiteral("differenze");
    }
    return QString();
}

bool tipoValido(int t) {
    // Takes 1 to 9. The kinds must stay without gaps, and one added after the last must become the
    // upper bound here.
    return t >= static_cast<int>(Tipo::Programmazione) && t <= static_cast<int>(Tipo::Spostamento);
}

bool esitoValido(int e) {
    return e >= static_cast<int>(Esito::Riuscita) && e <= static_cast<int>(Esito::Differenze);
}

QString testoDifferenze(const QList<Variazione>& differenze, int righe) {
    QStringList r;
    const qsizetype mostrate = std::min<qsizetype>(differenze.size(), righe);
    for (qsizetype k = 0; k < mostrate; ++k) {
        const Variazione& d = differenze[k];
        r << QStringLiteral("%1: %2 \u2192 %3")
                 .arg(d.nome, editor::valoreInRiga(d.prima), editor::valoreInRiga(d.dopo));
    }
    // With 15 differences and 12 lines, 12 are listed and altre is 3; with 13 it is 1, which takes
    // the singular wording. An empty list gives an empty text.
    if (const qsizetype altre = differenze.size() - mostrate; altre > 0)
        r << (altre == 1 ? QStringLiteral("... e un'altra differenza")
                         : QStringLiteral("... e altre %1 differenze").arg(altre));
    return r.join(QLatin1Char('\n'));
}

} // namespace archivio
