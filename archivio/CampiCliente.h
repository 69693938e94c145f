#pragma once

// The customer's fields of an installation: as page 0 of a programming holds them, as the
// installations' tables name them (here and on the team's server) and as a record waiting
// beside the archive keys them. One table, so that a new field is added once for all of them.

#include "Tipi.h"

#include "Parametri.h"

#include <QString>

#include <array>

class QSqlRecord;

namespace archivio {

struct CampoCliente {
    editor::Testo testo;
    const char* colonna;
    QString DatiCliente::*valore;
};

const std::array<CampoCliente, 10>& campiCliente();

// The columns of the customer's fields, in the table's order, comma-separated.
QString colonneCliente();

// The customer's fields of a row, each read by its column's name.
DatiCliente clienteDellaRiga(const QSqlRecord& riga);

// Why an installation's texts cannot go into the archive: the first of the customer's fields,
// the unit's code and the label that holds a character no text can keep (TestoAmmesso.h), named
// as the window names it; empty when every one can.
QString motivoTestiNonAmmessi(const DatiCliente& cliente, const QString& codice,
                              const QString& etichetta);

} // namespace archivio
