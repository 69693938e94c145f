#pragma once

// The team's shared archive on a PostgreSQL server: where it is and how to log in. No password
// is ever stored: libpq finds one in ~/.pgpass, in the file PGPASSFILE names or through a
// service file, or the program asks for it and keeps it in memory until it ends.

#include <QString>
#include <QStringList>

namespace archivio {

struct ImpostazioniServer {
    QString host;  // a name, an address, or a folder holding the server's Unix socket
    int porta = 0; // 0: libpq's (the service's, PGPORT's, or its default)
    QString database;
    QString utente;
    QString modoTls;   // libpq's sslmode; empty: libpq's (the service's, PGSSLMODE's, or prefer)
    QString servizio;  // a service of pg_service.conf; its values fill in what is left empty
    QStringList altre; // libpq's other settings of a connection string, as "nome=valore"

    bool configurato() const { return !database.isEmpty() || !servizio.isEmpty(); }
    bool operator==(const ImpostazioniServer& o) const;
};

// A libpq connection string for one run ("host=... dbname=...", "service=nome" or a
// postgresql:// address) as settings; false, with why in Italian, when it cannot be read or it
// holds a password (which belongs in the password file, the service file or the environment).
bool leggiConnessione(const QString& testo, ImpostazioniServer& impostazioni, QString& errore);

// libpq's TLS modes, weakest first.
QStringList modiTls();

ImpostazioniServer caricaImpostazioniServer();
void salvaImpostazioniServer(const ImpostazioniServer& impostazioni);

} // namespace archivio
