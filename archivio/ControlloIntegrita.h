#pragma once

// The archive's integrity check (PRAGMA integrity_check), which reads the whole file: about 5 s
// for a company's 2 GB. The process remembers each check's outcome together with the file's
// print, so that the file as it was found intact is not checked again, and a check can run in
// a thread of its own while the window goes on.

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QSqlDatabase;

namespace archivio {

// What tells one state of the database file from another without reading it: size, time of the
// last change and header, of the file and of its write-ahead log. An empty or missing log counts
// as none (it comes and goes as connections open and close, without changing the data).
struct Impronta {
    qint64 dimensione = -1;
    QDateTime modificato;
    QByteArray intestazione;
    qint64 dimensioneLog = 0;
    QDateTime modificatoLog;
    QByteArray intestazioneLog;

    bool operator==(const Impronta& altra) const;
    bool operator!=(const Impronta& altra) const { return !(*this == altra); }
};

Impronta improntaDi(const QString& percorso);

struct EsitoControllo {
    enum class Stato { Nessuno, InCorso, Superato, Danneggiato, Illeggibile };
    Stato stato = Stato::Nessuno;
    Impronta impronta;
    // Whether the print was taken from a file left alone long enough that a later change shows
    // in it; only such an outcome serves a later opening.
    bool stabile = false;
    // For a file that could not be read: SQLite's cause, in the installer's words.
    QString causa;
};

// Checks the file on a connection of its own, on the calling thread, and remembers the outcome.
EsitoControllo controllaIntegrita(const QString& percorso);

// The outcome remembered for the file as it is now: Nessuno when it has not been checked in
// this state, InCorso while a check runs.
EsitoControllo controlloNoto(const QString& percorso);

// Starts checking the file in a thread of its own unless its present state is already checked
// or a check runs. Without an application (whose end waits for the thread) it checks here.
void avviaControllo(const QString& percorso);

// Waits for a running check of the file, then tells its outcome if the file is still as that
// check found it; otherwise, or with no check running, as controlloNoto(), checking the file
// here if no outcome covers it.
EsitoControllo attendiControllo(const QString& percorso);

// A change the program made itself, through SQLite's transactions, to a file it had found
// intact: the file as it is now is known intact too. `prima` is the file's print taken while the
// change held the database's write lock (or just before the file was closed); unless the file
// was then as found intact, nothing is remembered, so a change by anyone else in between is
// checked. (What SQLite commits does not damage a file; damage comes from outside, from the
// disk or another program, and a new start of the program checks the file again.)
void cambiatoDaQui(const QString& percorso, const Impronta& prima);

// Commits the transaction open on `db`, a connection to an archive's file, as such a change:
// the print is taken after the transaction's writes, which hold the write lock until the commit.
// Every commit of the program's own goes through here, the archive's and the sync's alike. False
// when the commit fails (db.lastError() tells why); the transaction is then still to roll back.
bool confermaPropria(QSqlDatabase& db);

// Whether the archives this process opens are checked in the background (the window) or before
// apri() returns (the command line, the default).
void setControlloInSottofondo(bool attivo);
bool controlloInSottofondo();

} // namespace archivio
