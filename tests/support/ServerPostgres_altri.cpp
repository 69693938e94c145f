#include "ServerPostgres.h"

// The test server needs the POSIX accounts and the Unix socket of a Debian system.
ServerPostgres::ServerPostgres() {
    binariAssenti_ = true;
    motivo_ = QStringLiteral("server PostgreSQL di prova solo su sistemi POSIX");
}

ServerPostgres::~ServerPostgres() = default;

bool ServerPostgres::richiedePassword(const QString&) {
    return false;
}

bool ServerPostgres::sospendiAccettazione(bool) {
    return false;
}

bool ServerPostgres::esegui(const QString&, const QStringList&) {
    return false;
}
