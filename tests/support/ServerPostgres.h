#pragma once

// A PostgreSQL server of the test's own: a fresh cluster made with initdb in a temporary folder,
// listening only on a Unix socket in that folder, started with pg_ctl and stopped when the
// object goes. Run as an unprivileged account when the test runs as root, since the server
// refuses root.

#include <QString>
#include <QTemporaryDir>

class ServerPostgres {
public:
    ServerPostgres();
    ~ServerPostgres();

    // Empty when the server runs; otherwise why not (the binaries missing, for a skip).
    const QString& motivo() const { return motivo_; }
    bool binariAssenti() const { return binariAssenti_; }
    // The folder of the socket, as libpq's host, and its port.
    QString host() const { return cartella_.path(); }
    int porta() const { return porta_; }
    // From now on `utente` logs in only with its password (the others still without one).
    bool richiedePassword(const QString& utente);
    // The superuser made by initdb.
    static QString amministratore() { return QStringLiteral("amministratore"); }

private:
    bool esegui(const QString& programma, const QStringList& argomenti);

    QTemporaryDir cartella_;
    QString bin_;
    int porta_ = 0;
    bool avviato_ = false;
    bool binariAssenti_ = false;
    QString motivo_;
};
