#pragma once

// The team's archive on a test's own PostgreSQL server: the database "archivio" made by the
// server's superuser, the project's SQL file run in it once, as an administrator would, and a
// login in the group of installers for each name given.

#include "ServerPostgres.h"

#include <QString>
#include <QStringList>

// Empty when it is all there; otherwise what went wrong.
QString preparaArchivioSulServer(const ServerPostgres& server, const QString& fileSql,
                                 const QStringList& installatori,
                                 const QString& database = QStringLiteral("archivio"));

// Runs an administrator's SQL file, as one transaction, in `database`; the error, or empty.
QString eseguiSulServer(const ServerPostgres& server, const QString& database,
                        const QString& fileSql);

// Runs each statement as the server's superuser in `database`, in order, up to the first that
// fails; its error, or empty.
QString istruzioniSulServer(const ServerPostgres& server, const QString& database,
                            const QStringList& istruzioni);
