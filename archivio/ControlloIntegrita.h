#pragma once

// The archive's integrity check (PRAGMA integrity_check), which reads the whole file: seconds
// for a company's 2 GB. It runs on a read-only connection of its own; the time it last found a
// file intact is kept in the file itself, so that the window checks each file at most once a
// day, in the background on the application's thread pool, and the command line only when
// asked. What any connection meets of a damaged file is known to the whole process from then
// on. Nothing here touches the file but SQLite.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace archivio {

struct EsitoControllo {
    enum class Stato { Nessuno, InCorso, Superato, Danneggiato, Illeggibile };
    Stato stato = Stato::Nessuno;
    // A damaged file: SQLite's first findings, as it words them.
    QStringList rilievi;
    // A file that could not be read, or damage an operation met: the cause, in the installer's
    // words.
    QString causa;
};

// How many of SQLite's findings a check gathers before it stops.
inline constexpr int kRilieviMassimi = 10;

// Checks the file on a connection of its own, on the calling thread. When it finds the file
// intact, the time is noted in the file (if it can be written there); the outcome is known to
// the process.
EsitoControllo controllaIntegrita(const QString& percorso);

// When a check last found the file of `db` intact, as the file says; invalid when never.
QDateTime ultimoControlloSuperato(QSqlDatabase& db);
// Notes in the file of `db` that a check found it intact at `quando`.
bool notaControlloSuperato(QSqlDatabase& db, const QDateTime& quando, QSqlError& errore);
// Whether the file of `db` is due for its check at `ora`: not found intact within a day.
bool controlloDovuto(QSqlDatabase& db, const QDateTime& ora);

// Starts checking the file on the application's thread pool when it is due (controlloDovuto()),
// unless a check of it runs in this process. Without an application it checks here, due or not.
void avviaControllo(const QString& percorso);

// What this process knows of the file: InCorso while a check of it runs; Danneggiato or
// Illeggibile once a check or an operation found it so (for as long as the process lives);
// Superato once a check passed; otherwise Nessuno.
EsitoControllo esitoNoto(const QString& percorso);

// Damage an operation met on the file (SQLITE_CORRUPT, SQLITE_NOTADB): every archive of this
// process on it becomes read-only.
void segnalaDanno(const QString& percorso, const QString& causa);

// Waits until no check started by avviaControllo() runs.
void attendiControlli();

// Whether the archives this process opens are checked in the background when due (the
// window), or only when asked (the command line, the default).
void setControlloInSottofondo(bool attivo);
bool controlloInSottofondo();

} // namespace archivio
