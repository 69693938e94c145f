#pragma once

// The installation's card: its customer's data and its label. An edit of the card is a record of
// the installation like any other ("Scheda"), so the history stays append-only and the edit
// reaches the team's server as every record does; what the installation shows is the card of
// its newest such record, on every laptop whatever order the records arrive in.

#include "Tipi.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace archivio {

// The difference a card's record lists when it changes the label, beside the customer's data
// that its programming record holds on page 0.
QString nomeEtichetta();

// The programming record of a card: `base` (the installation's newest record, or none) with
// the customer's data of page 0 replaced and the unit's code kept, or given when there is no base.
QByteArray recordScheda(const QByteArray& base, const DatiCliente& cliente, const QString& codice);

// After a record of the installation was added (here or by a sync), inside its transaction:
// the installation takes the customer's data of its newest card and the label of its newest
// card that set one, and its search text follows. Nothing for an installation without cards.
bool riallineaScheda(QSqlDatabase& db, const QString& impianto, QSqlError& errore);

} // namespace archivio
