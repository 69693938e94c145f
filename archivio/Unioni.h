#pragma once

// Joining two installations and moving a record between them, as records of their own: a join
// ("Unione", in the installation that stays) names the installation whose records it takes in;
// a move ("Spostamento", in the installation that takes it) names the record. Records never
// change: each laptop keeps where they now belong in two tables of its own (`unioni`,
// `spostamenti`), made again from those records as they arrive, in any order, to the same end.

#include "Tipi.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace archivio {

// The names of the differences a join and a move list, beside what they name.
QString nomeUnione();
QString nomeSpostamento();

// What a new record of kind `tipo` changes beyond itself, inside its transaction, wherever it
// was added: here, or fetched by a sync. `differenze` as the archive stores them.
bool dopoLAggiunta(QSqlDatabase& db, Tipo tipo, const QString& impianto, const QString& quando,
                   const QString& differenze, QSqlError& errore);

} // namespace archivio
