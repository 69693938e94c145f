#include "ArchivioSulServer.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// Runs each statement as the superuser in `database`; the first error, or empty.
QString comeAmministratore(const ServerPostgres& server, const QString& database,
                           const QStringList& istruzioni) {
    const QString nome = QUuid::createUuid().toString();
    QString errore;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(server.host());
        db.setPort(server.porta());
        db.setDatabaseName(database);
        db.setUserName(ServerPostgres::amministratore());
        if (!db.open())
            errore = db.lastError().text();
        for (const QString& sql : istruzioni) {
            QSqlQuery q(db);
            if (errore.isEmpty() && !q.exec(sql))
                errore = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return errore;
}

} // namespace

QString preparaArchivioSulServer(const ServerPostgres& server, const QString& fileSql,
                                 const QStringList& installatori, const QString& database) {
    QFile sql(fileSql);
    if (!sql.open(QIODevice::ReadOnly))
        return fileSql + QStringLiteral(": ") + sql.errorString();
    QStringList istruzioni{QString::fromUtf8(sql.readAll())};
    // Names of the test's own.
    for (const QString& utente : installatori)
        istruzioni << QStringLiteral("CREATE ROLE %1 LOGIN IN ROLE installatori").arg(utente);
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
