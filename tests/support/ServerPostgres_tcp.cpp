/*
 * Reads the port from a file in the given folder and builds the certificates' paths beside it.
 * Without that file only motivo_ is set and the port stays 0. avviato_ is left false, so the POSIX
 * destructor stops nothing.
 */
#include "ServerPostgres.h"

#include <QDir>
#include <QFile>

// Only reads what the script wrote: the script starts and stops the server.
ServerPostgres::ServerPostgres(const QString& cartella) {
    const QDir d(cartella);
    QFile porta(d.filePath(QStringLiteral("porta")));
    if (!porta.open(QIODevice::ReadOnly)) {
        motivo_ = QStringLiteral("nessun server PostgreSQL su TCP in %1 (server-postgres-tcp.sh)")
                      .arg(cartella);
        return;
    }
    porta_ = QString::fromLatin1(porta.readAll()).trimmed().toInt();
    host_ = QStringLiteral("127.0.0.1");
    ca_ = QDir::toNativeSeparators(d.absoluteFilePath(QStringLiteral("ca.crt")));
    altraCa_ = QDir::toNativeSeparators(d.absoluteFilePath(QStringLiteral("altra-ca.crt")));
}
