/*
 * Keeps the settings for reaching the team's PostgreSQL server in the user's settings store and
 * turns them into a Qt connection. caricaImpostazioniServer and salvaImpostazioniServer share the
 * group and key names, so a key changed in one must change in the other. connettiServer takes the
 * settings with a password passed apart from them, and servePassword reads the error of a refused
 * login.
 */
#include "ServerCondiviso.h"

#include "ArchivioImpostazioni.h"

#include <QSqlError>

namespace archivio {

namespace {

constexpr QLatin1String kSezione("ArchivioCondiviso");

// A value of libpq's connection string, quoted as libpq reads it.
QString valoreConnessione(const QString& v) {
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would be doubled too. So a'b\c becomes 'a\'b\\c'.
    QString r = v;
    r.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    r.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + r + QLatin1Char('\'');
}

} // namespace

// A field added to the struct must be added here too, or a change to it goes unnoticed.
bool ImpostazioniServer::operator==(const ImpostazioniServer& o) const {
    return host == o.host && porta == o.porta && database == o.database && utente == o.utente &&
           modoTls == o.modoTls && servizio == o.servizio;
}

QStringList modiTls() {
    return {QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
            QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
}

ImpostazioniServer caricaImpostazioniServer() {
    QSettings s = impostazioni::archivioUtente();
    s.beginGroup(kSezione);
    ImpostazioniServer i;
    i.host = s.value(QStringLiteral("host")).toString();
    i.porta = s.value(QStringLiteral("porta"), 5432).toInt();
    i.database = s.value(QStringLiteral("database")).toString();
    i.utente = s.value(QStringLiteral("utente")).toString();
    i.servizio = s.value(QStringLiteral("servizio")).toString();
    // A stored mode that modiTls does not list is dropped and the struct's own default stays.
    const QString modo = s.value(QStringLiteral("tls"), i.modoTls).toString();
    if (modiTls().contains(modo))
        i.modoTls = modo;
    return i;
}

void salvaImpostazioniServer(const ImpostazioniServer& i) {
    QSettings s = impostazioni::archivioUtente();
    s.beginGroup(kSezione);
    s.setValue(QStringLiteral("host"), i.host);
    s.setValue(QStringLiteral("porta"), i.porta);
    s.setValue(QStringLiteral("database"), i.database);
    s.setValue(QStringLiteral("utente"), i.utente);
    s.setValue(QStringLiteral("tls"), i.modoTls);
    s.setValue(QStringLiteral("servizio"), i.servizio);
}

QSqlDatabase connettiServer(const ImpostazioniServer& i, const QString& password,
                            const QString& nome) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    db.setHostName(i.host);
    // With a port of 0 or less none is set, which leaves the choice to libpq or the service.
    if (i.porta > 0)
        db.setPort(i.porta);
    db.setDatabaseName(i.database);
    db.setUserName(i.utente);
    db.setPassword(password);
    // A server that does not answer is given up after a few seconds, not minutes.
    QStringList opzioni{QStringLiteral("connect_timeout=5")};
    if (modiTls().contains(i.modoTls))
        opzioni << QStringLiteral("sslmode=") + i.modoTls;
    if (!i.servizio.isEmpty())
        opzioni << QStringLiteral("service=") + valoreConnessione(i.servizio);
    db.setConnectOptions(opzioni.join(QLatin1Char(';')));
    // The result is not passed on: on failure the caller gets a connection that is not open, whose
    // lastError tells why.
    db.open();
    return db;
}

// Both texts of the error are searched, since either may carry libpq's words.
bool servePassword(const QSqlError& e) {
    const QString t = e.databaseText() + e.driverText();
    return t.contains(QLatin1String("no password supplied")) ||
           t.contains(QLatin1String("password authentication failed"));
}

} // namespace archivio
