#include "TentativoConnessione.h"

#include "AttesaSocket.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace archivio {

namespace {

using Orologio = std::chrono::steady_clock;

// How often a wait on the socket looks whether the attempt was given up.
constexpr int kPassoMs = 200;

// libpq's connect_timeout of the connection (the settings', the service's or PGCONNECT_TIMEOUT):
// 0 or less waits without end, and less than 2 seconds is 2, as libpq takes it.
std::chrono::seconds limiteDi(PGconn* conn) {
    int secondi = 0;
    PQconninfoOption* opzioni = PQconninfo(conn);
    for (PQconninfoOption* o = opzioni; o != nullptr && o->keyword != nullptr; ++o)
        if (qstrcmp(o->keyword, "connect_timeout") == 0 && o->val != nullptr)
            secondi = QByteArray(o->val).toInt();
    PQconninfoFree(opzioni);
    return std::chrono::seconds(secondi <= 0 ? 0 : std::max(secondi, 2));
}

// The host and port libpq is trying now.
std::string serverTentato(PGconn* conn) {
    const char* host = PQhost(conn);
    const char* porta = PQport(conn);
    return std::string(host != nullptr ? host : "") + ':' + (porta != nullptr ? porta : "");
}

} // namespace

std::shared_ptr<TentativoConnessione> TentativoConnessione::avvia(VociConnessione voci) {
    auto t = std::make_shared<TentativoConnessione>(std::move(voci));
    std::thread([t] { t->esegui(); }).detach();
    return t;
}

TentativoConnessione::Esito TentativoConnessione::attendi() {
    std::unique_lock<std::mutex> l(guardia_);
    cambiato_.wait(l, [this] { return finito_ || abbandonato_; });
    if (!abbandonato_)
        return esito_;
    // Given up once it had ended: nobody else will close it.
    if (esito_.conn != nullptr)
        PQfinish(esito_.conn);
    esito_ = Esito();
    return esito_;
}

void TentativoConnessione::abbandona() {
    const std::lock_guard<std::mutex> l(guardia_);
    abbandonato_ = true;
    cambiato_.notify_all();
}

bool TentativoConnessione::abbandonato() {
    const std::lock_guard<std::mutex> l(guardia_);
    return abbandonato_;
}

void TentativoConnessione::esegui() {
    std::vector<const char*> nomi;
    std::vector<const char*> valori;
    for (const auto& [nome, valore] : voci_) {
        nomi.push_back(nome.constData());
        valori.push_back(valore.constData());
    }
    nomi.push_back(nullptr);
    valori.push_back(nullptr);
    // The first host's name is looked up here, the others' (of a list) by PQconnectPoll.
    PGconn* conn = PQconnectStartParams(nomi.data(), valori.data(), 0);
    const bool scaduto = conduci(conn);
    const std::lock_guard<std::mutex> l(guardia_);
    if (abbandonato_) {
        PQfinish(conn);
        return;
    }
    esito_ = Esito{conn, scaduto};
    finito_ = true;
    cambiato_.notify_all();
}

// libpq's steps of the connection, each once the socket is ready for it; true when a server
// did not answer within the time limit, which each host of a list has anew (the addresses of
// one name share it).
bool TentativoConnessione::conduci(PGconn* conn) {
    if (conn == nullptr)
        return false;
    const std::chrono::seconds limite = limiteDi(conn);
    std::string server;
    Orologio::time_point scadenza;
    PostgresPollingStatusType passo = PGRES_POLLING_WRITING; // as libpq asks for the first step
    while (PQstatus(conn) != CONNECTION_BAD && passo != PGRES_POLLING_OK &&
           passo != PGRES_POLLING_FAILED) {
        if (abbandonato())
            return false;
        if (serverTentato(conn) != server) {
            server = serverTentato(conn);
            scadenza = Orologio::now() + limite;
        }
        if (limite.count() > 0 && Orologio::now() >= scadenza)
            return true;
        const int socket = PQsocket(conn);
        const bool pronto =
            socket < 0 || (passo == PGRES_POLLING_READING ? attendiLettura(socket, kPassoMs)
                                                          : attendiScrittura(socket, kPassoMs));
        if (pronto)
            passo = PQconnectPoll(conn);
    }
    return false;
}

} // namespace archivio
