/*
 * Runs SQL on a test's own PostgreSQL server. The three public functions all go through
 * comeAmministratore, which opens a connection for each call and stops at the first script that
 * fails. Errors travel back as text, so an empty string means success.
 */
#include "ArchivioSulServer.h"

#include "ConnessioneServer.h"

#include <QFile>

namespace {

// Runs each script as the superuser in `database`, through libpq as the program talks to the
// server; the first error, or empty.
QString comeAmministratore(const ServerPostgres& server, const QString& database,
                           const QStringList& istruzioni) {
    archivio::ImpostazioniServer i;
    i.host = server.host();
    i.porta = server.porta();
    i.database = database;
    i.utente = ServerPostgres::amministratore();
    i.modoTls = QStringLiteral("disable");
    archivio::ConnessioneServer c;
    // Falls back on causa when testo is empty, since an empty return would read as success.
    if (!c.apri(i, QString()))
        return c.errore().testo.isEmpty() ? c.errore().causa : c.errore().testo;
    for (const QString& sql : istruzioni)
        if (!c.eseguiScript(sql))
            return c.errore().testo.isEmpty() ? c.errore().causa : c.errore().testo;
    return QString();
}

} // namespace

QString preparaArchivioSulServer(const ServerPostgres& server, const QString& fileSql,
                                 const QStringList& installatori, const QString& database) {
    // Read before the server is touched, so an unreadable file leaves no database behind.
    QFile sql(fileSql);
    if (!sql.open(QIODevice::ReadOnly))
        return fileSql + QStringLiteral(": ") + sql.errorString();
    // The file runs before the logins are made, because IN ROLE needs installatori to exist
    // already.
    QStringList istruzioni{QString::fromUtf8(sql.readAll())};
    // Names of the test's own.
    for (const QString& utente : installatori)
        istruzioni << QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE installatori").arg(utente);
    // Sent from "postgres" because the new database cannot be connected to yet. The name goes in
    // unquoted and PostgreSQL folds it to lower case, so pass it in lower case.
    const QString errore = comeAmministratore(server, QStringLiteral("postgres"),
                                              {QStringLiteral("CREATE DATABASE %1").arg(database)});
    return errore.isEmpty() ? comeAmministratore(server, database, istruzioni) : errore;
}

QString eseguiSulServer(const ServerPostgres& server, const QString& database,
                        const QString& fileSql) {
    QFile sql(fileSql);
    if (!sql.open(QIODevice::ReadOnly))
        return fileSql + QStringLiteral(": ") + sql.errorString();
    return comeAmministratore(server, database, {QString::fromUtf8(sql.readAll())});
}

QString istruzioniSulServer(const ServerPostgres& server, const QString& database,
                            const QStringList& istruzioni) {
    return comeAmministratore(server, database, istruzioni);
}
