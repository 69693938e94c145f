#pragma once

// Every write to an archive's file is one transaction that takes the database's write lock
// before it reads anything (BEGIN IMMEDIATE): a writer waits its turn behind another program's
// instead of failing half-way with a snapshot that went stale, and a transaction that still
// meets a busy database is run again from its start.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

namespace archivio {

// How long a connection waits for another program's lock before SQLite answers busy: a long
// import commits a file at a time, so a few seconds always find a turn.
inline constexpr int kAttesaBloccoMs = 8000;

// The options of a connection to an archive's file.
QString opzioniConnessione(bool solaLettura);

// Loads SQLite's Qt driver on the calling thread. The window and its background sync call it
// on the window's thread before any other thread opens an archive: on Windows (MinGW), the
// driver's library loaded first by a worker thread left the C++ run-time's end of the process
// waiting forever, once in a few starts, after the window had closed.
void caricaDriver();

// Runs `corpo` in a write transaction on `db`: BEGIN IMMEDIATE, corpo, COMMIT. When the
// database is still busy (its lock held past the wait, a snapshot gone stale), it is all rolled
// back and run again, up to three times. False with `errore` when it did not go through: then
// nothing of it is written. `corpo` gives false with its own error to roll back.
bool inScrittura(QSqlDatabase& db, const std::function<bool(QSqlError&)>& corpo, QSqlError& errore);

// BEGIN IMMEDIATE alone, for a transaction that ends with db.commit() or db.rollback().
bool iniziaScrittura(QSqlDatabase& db, QSqlError& errore);

} // namespace archivio
