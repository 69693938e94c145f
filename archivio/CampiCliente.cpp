/*
 * Ties each customer field to its text identifier, its column name and its DatiCliente member in
 * one constant table, which the functions below walk. Its order is therefore that of the column
 * list and of the text checks, while rows are read by name.
 */
#include "CampiCliente.h"

#include "NomiUmani.h"
#include "Scheda.h"
#include "TestoAmmesso.h"

#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace archivio {

using editor::Testo;

const std::array<CampoCliente, 10>& campiCliente() {
    // The count is part of the type: an eleventh row needs it raised here and in the header, and a
    // count above the rows leaves null member pointers for the loops to follow.
    static const std::array<CampoCliente, 10> kCampi{{
        {Testo::txtNome, "nome", &DatiCliente::nome},
        {Testo::txtTitolo, "titolo", &DatiCliente::titolo},
        {Testo::txtIndirizzo, "indirizzo", &DatiCliente::indirizzo},
        {Testo::txtLocalita, "localita", &DatiCliente::localita},
        {Testo::txtCap, "cap", &DatiCliente::cap},
        {Testo::txtTelefono1, "telefono1", &DatiCliente::telefono1},
        {Testo::txtTelefono2, "telefono2", &DatiCliente::telefono2},
        {Testo::txtFax, "fax", &DatiCliente::fax},
        {Testo::txtEmail, "email", &DatiCliente::email},
        {Testo::txtNote, "note", &DatiCliente::note},
    }};
    return kCampi;
}

QString colonneCliente() {
    static const QString kColonne = [] {
        QStringList c;
        for (const CampoCliente& campo : campiCliente())
            c << QLatin1String(campo.colonna);
        return c.join(QStringLiteral(", "));
    }();
    return kColonne;
}

DatiCliente clienteDellaRiga(const QSqlRecord& riga) {
    DatiCliente c;
    // A NULL or absent column gives an empty string, with no error.
    for (const CampoCliente& campo : campiCliente())
        c.*campo.valore = riga.value(QLatin1String(campo.colonna)).toString();
    return c;
}

QString motivoTestiNonAmmessi(const DatiCliente& cliente, const QString& codice,
                              const QString& etichetta) {
    // The code goes first and the first failure returns, so a bad code hides a bad note.
    if (!editor::testoAmmesso(codice))
        return editor::motivoTestoNonAmmesso(editor::nomeUmano(Testo::txtCodice));
    for (const CampoCliente& campo : campiCliente())
        if (!editor::testoAmmesso(cliente.*campo.valore))
            return editor::motivoTestoNonAmmesso(editor::nomeUmano(campo.testo));
    if (!editor::testoAmmesso(etichetta))
        return editor::motivoTestoNonAmmesso(nomeEtichetta());
    return {};
}

} // namespace archivio
