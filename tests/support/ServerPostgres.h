#pragma once

// A PostgreSQL server of the test's own: a fresh cluster made with initdb in a temporary folder,
// listening only on a Unix socket in that folder, started with pg_ctl and stopped when the
// object goes. Run as an unprivileged account when the test runs as root, since the server
// refuses root. Or one on TCP with TLS, started for a group of tests by server-postgres-tcp.sh
// (a CTest fixture), which any build can reach, the Windows one under wine too.

#include <QString>
#include <QTemporaryDir>

class ServerPostgres {
public:
    ServerPostgres();
    // The server that server-postgres-tcp.sh started in `cartella`, on 127.0.0.1.
    explicit ServerPostgres(const QString& cartella);
    ~ServerPostgres();

    // Empty when the server runs; otherwise why not (the binaries missing, for a skip).
    const QString& motivo() const { return motivo_; }
    bool binariAssenti() const { return binariAssenti_; }
    // The folder of the socket, or the TCP server's address, as libpq's host, and its port.
    QString host() const { return host_.isEmpty() ? cartella_.path() : host_; }
    int porta() const { return porta_; }
    // The TCP server's CA, which signed its certificate, and a CA that signed nothing.
    QString ca() const { return ca_; }
    QString altraCa() const { return altraCa_; }
    // From now on `utente` logs in only with its password (the others still without one).
    bool richiedePassword(const QString& utente);
    // The server of the test's own takes no new connection, a cancel's included, while
    // `sospeso` (its main process stopped; the sessions go on), then takes them again.
    bool sospendiAccettazione(bool sospeso);
    // The superuser made by initdb.
    static QString amministratore() { return QStringLiteral("amministratore"); }

private:
    bool esegui(const QString& programma, const QStringList& argomenti);

    QTemporaryDir cartella_;
    QString host_;
    QString ca_;
    QString altraCa_;
    QString bin_;
    int porta_ = 0;
    bool avviato_ = false;
    bool binariAssenti_ = false;
    QString motivo_;
};
