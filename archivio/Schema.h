#pragma once

// The archive's tables, version by version. A database holds its version in
// PRAGMA user_version; a program opens the versions up to its own and brings an older one up
// to date, one step per version, each step in a transaction of its own.

#include <QSqlDatabase>
#include <QSqlError>

namespace archivio {

inline constexpr int kVersioneSchema = 10;

// The version the database says it has; -1 when it cannot be read.
int versioneSchema(QSqlDatabase& db);

// Runs the steps after `da` up to `fino`. On failure the database stays at the last step that
// went through and `errore` tells why.
bool aggiornaSchema(QSqlDatabase& db, int da, int fino, QSqlError& errore);

} // namespace archivio
