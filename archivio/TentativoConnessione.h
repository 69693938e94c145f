#pragma once

// One attempt to connect to the team's server that the caller can give up at once, from any
// thread: libpq's non-blocking connection, driven on a thread of its own, since libpq looks a
// host's name up with the system's blocking call, which nothing interrupts. An attempt given up
// ends on its own thread as soon as that call returns, closing whatever it opened; nobody waits
// for it.

#include <QByteArray>

#include <libpq-fe.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace archivio {

// libpq's keywords with their values.
using VociConnessione = std::vector<std::pair<QByteArray, QByteArray>>;

class TentativoConnessione : public std::enable_shared_from_this<TentativoConnessione> {
public:
    static std::shared_ptr<TentativoConnessione> avvia(VociConnessione voci);

    struct Esito {
        // The caller's to close: connected, or failed with libpq's message; null when given up.
        PGconn* conn = nullptr;
        // A server left the attempt unanswered for longer than connect_timeout (which libpq
        // leaves to whoever drives its non-blocking connection).
        bool scaduto = false;
    };
    // Until the attempt ends or is given up.
    Esito attendi();
    // The waiting attendi() returns at once, with no connection.
    void abbandona();

    explicit TentativoConnessione(VociConnessione voci) : voci_(std::move(voci)) {}

private:
    void esegui();
    bool conduci(PGconn* conn);
    bool abbandonato();

    const VociConnessione voci_;
    std::mutex guardia_;
    std::condition_variable cambiato_;
    Esito esito_;
    bool finito_ = false;
    bool abbandonato_ = false;
};

} // namespace archivio
