#pragma once

// A connection to the team's PostgreSQL server through libpq itself: every value reaches the
// server as a bound parameter, never inside a statement's text (a name with a quote or any
// other character is data, whatever it holds); libpq's own defaults, service file and
// environment fill in whatever the user left empty; a statement in progress can be cancelled
// from another thread.

#include "ServerCondiviso.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace archivio {

// Why the server or the connection failed: SQLSTATE (empty for a connection that could not be
// made or was lost), the server's or libpq's own text, and the Italian cause for the user.
struct ErroreServer {
    QString sqlstate;
    QString testo;
    QString causa;
    bool valido() const { return !causa.isEmpty(); }
};

class ConnessioneServer {
public:
    ConnessioneServer();
    ~ConnessioneServer();
    ConnessioneServer(const ConnessioneServer&) = delete;
    ConnessioneServer& operator=(const ConnessioneServer&) = delete;

    // Whether this build can reach a server at all.
    static bool disponibile();

    // Connects with what the settings set, and nothing else; `password`, when not empty, is
    // the one the user gave.
    bool apri(const ImpostazioniServer& impostazioni, const QString& password);
    bool aperta() const;
    void chiudi();
    const ErroreServer& errore() const { return errore_; }
    // Whether the server wants a password libpq did not find (or the one given was wrong).
    bool servePassword() const { return servePassword_; }

    // Whether the connection is encrypted, and whether the server's name was checked against
    // its certificate (verify-full).
    bool cifrata() const;
    bool verificata() const;
    // libpq's process id of the server's session.
    int pidServer() const;

    // Ends the statement in progress, or the connection attempt, from any thread, and returns
    // at once; the statement or the attempt then fails, and so does every later one.
    void interrompi();
    // How long a statement may wait for a silent server before the connection is given up.
    void impostaAttesaMassima(int millisecondi) { attesaMassima_ = millisecondi; }

    // The rows of a statement: bytea as QByteArray, NULL as a null QVariant, the rest as text.
    using Righe = QList<QVariantList>;
    // Runs one statement; `valori` are its $1, $2, ... (QByteArray as bytes, a null QVariant
    // as NULL, the rest as text). Its rows go into `righe` when given, and `toccate` tells how
    // many it inserted, changed or removed.
    bool esegui(const QString& sql, const QVariantList& valori = {}, Righe* righe = nullptr,
                qint64* toccate = nullptr);

    // Runs a script of several statements that takes no values (an administrator's SQL file).
    bool eseguiScript(const QString& sql);

    bool inizia() { return esegui(QStringLiteral("BEGIN")); }
    bool conferma() { return esegui(QStringLiteral("COMMIT")); }
    void annulla();

private:
    bool connetti(std::vector<std::pair<QByteArray, QByteArray>> voci,
                  const ImpostazioniServer& impostazioni);
    bool pronta();
    bool attendiRisposta();

    struct Dati;
    std::unique_ptr<Dati> d_;
    int attesaMassima_ = 60000;
    ErroreServer errore_;
    bool servePassword_ = false;
};

// A statement written with "?" for each value, as the local archive's are: bound in order.
class RichiestaServer {
public:
    explicit RichiestaServer(ConnessioneServer& c) : c_(c) {}
    void prepare(const QString& sql);
    void addBindValue(const QVariant& v) { valori_ << v; }
    bool exec();
    const QString& testo() const { return sql_; } // with $1, $2, ...
    bool next() { return ++riga_ < righe_.size(); }
    QVariant value(int colonna) const { return righe_.at(riga_).value(colonna); }
    qint64 numRowsAffected() const { return toccate_; }
    const ErroreServer& lastError() const { return c_.errore(); }

private:
    ConnessioneServer& c_;
    QString sql_;
    QVariantList valori_;
    ConnessioneServer::Righe righe_;
    qint64 toccate_ = 0;
    int riga_ = -1;
};

} // namespace archivio
