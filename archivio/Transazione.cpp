/*
 * Sends the transaction statements as plain SQL and passes each failure up in a QSqlError, which
 * decides whether a write is tried again.
 */
#include "Transazione.h"

#include "ErroriArchivio.h"

#include <QSqlQuery>

namespace archivio {

namespace {

constexpr int kProve = 3;

bool esegui(QSqlDatabase& db, const QString& sql, QSqlError& errore) {
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    errore = q.lastError();
    return false;
}

} // namespace

QString opzioniConnessione(bool solaLettura) {
    const QString attesa = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kAttesaBloccoMs);
    return solaLettura ? QStringLiteral("QSQLITE_OPEN_READONLY;") + attesa : attesa;
}

void caricaDriver() {
    const QString nome = QStringLiteral("caricamento-driver");
    // The returned connection is not kept, so no copy is in use when its name is removed.
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
    // The driver's library stays loaded for the process's time.
    QSqlDatabase::removeDatabase(nome);
}

bool iniziaScrittura(QSqlDatabase& db, QSqlError& errore) {
    return esegui(db, QStringLiteral("BEGIN IMMEDIATE"), errore);
}

bool inScrittura(QSqlDatabase& db, const std::function<bool(QSqlError&)>& corpo,
                 QSqlError& errore) {
    for (int prova = 1;; ++prova) {
        // Clears the last try's error, which would otherwise outlive a success.
        errore = QSqlError();
        if (iniziaScrittura(db, errore)) {
            // The body may run up to three times, so its effects outside the database must bear
            // repeating.
            if (corpo(errore) && esegui(db, QStringLiteral("COMMIT"), errore))
                return true;
            // The rollback's own error is kept apart, so the test below still sees why the try
            // failed.
            QSqlError annullato;
            esegui(db, QStringLiteral("ROLLBACK"), annullato);
        }
        if (!bloccato(errore) || prova == kProve)
            return false;
    }
}

} // namespace archivio
