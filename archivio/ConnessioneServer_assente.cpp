/*
 * Fulfils the connection's interface without any server: disponibile and aperta answer false,
 * while apri, esegui and eseguiScript fail and leave a cause in errore_.
 */
#include "ConnessioneServer.h"

// A build without libpq: the team's archive cannot be reached, and says so.

namespace archivio {

// The unique_ptr in the class needs a complete type where the constructor and destructor are
// defined, even an empty one.
struct ConnessioneServer::Dati {};

ConnessioneServer::ConnessioneServer() : d_(std::make_unique<Dati>()) {}
ConnessioneServer::~ConnessioneServer() = default;

bool ConnessioneServer::disponibile() {
    return false;
}

bool ConnessioneServer::apri(const ImpostazioniServer&, const QString&) {
    errore_.causa = QStringLiteral("questa installazione del programma non ha libpq, la "
                                   "libreria con cui raggiungere il server");
    return false;
}

bool ConnessioneServer::aperta() const {
    return false;
}
void ConnessioneServer::chiudi() {}
bool ConnessioneServer::cifrata() const {
    return false;
}
bool ConnessioneServer::verificata() const {
    return false;
}
int ConnessioneServer::pidServer() const {
    return 0;
}
void ConnessioneServer::interrompi() {}

bool ConnessioneServer::esegui(const QString&, const QVariantList&, Righe*, qint64*) {
    // A cause that is not empty is what makes ErroreServer::valido true, so the caller sees a
    // failure with its reason.
    errore_.causa = QStringLiteral("nessuna connessione con il server");
    return false;
}

bool ConnessioneServer::eseguiScript(const QString&) {
    errore_.causa = QStringLiteral("nessuna connessione con il server");
    return false;
}

void ConnessioneServer::annulla() {}

} // namespace archivio
