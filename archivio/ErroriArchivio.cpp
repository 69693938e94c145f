/*
 * Reduces the driver's native error code to SQLite's primary code, and from that one number
 * answers whether the archive was busy, whether it is damaged, and which cause to show. Every
 * public function here goes through codice(), so they agree on what an error is.
 */
#include "ErroriArchivio.h"

namespace archivio {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum Codice {
    Busy = 5,
    Locked = 6,
    NoMem = 7,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADb = 26
};

// Gives -1, which matches no Codice, when the native code is not a number. The mask folds extended
// codes into their primary one: 517 & 0xff is 5, Busy.
int codice(const QSqlError& e) {
    bool ok = false;
    const int n = e.nativeErrorCode().toInt(&ok);
    return ok ? (n & 0xff) : -1;
}

} // namespace

bool bloccato(const QSqlError& e) {
    const int c = codice(e);
    return c == Busy || c == Locked;
}

bool danneggiato(const QSqlError& e) {
    const int c = codice(e);
    return c == Corrupt || c == NotADb;
}

QString causa(const QSqlError& e) {
    switch (codice(e)) {
    case Busy:
    case Locked:
        return QStringLiteral("l'archivio è bloccato da un altro programma");
    case Full:
        return QStringLiteral("il disco è pieno");
    case ReadOnly:
        return QStringLiteral("l'archivio non si può scrivere");
    case Corrupt:
    case NotADb:
        return QStringLiteral("il file dell'archivio è danneggiato");
    case CantOpen:
        return QStringLiteral("il file dell'archivio non si può aprire");
    case IoErr:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case NoMem:
        return QStringLiteral("memoria insufficiente");
    default:
        break;
    }
    const QString testo = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return testo.isEmpty() ? QStringLiteral("errore sconosciuto") : testo;
}

} // namespace archivio
