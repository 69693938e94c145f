#pragma once

// A TCP listener on 127.0.0.1 that takes connections and never answers: a server whose machine
// is there but whose program has stopped, for what a client waiting on it does.

#include <QtGlobal>

class ServerMuto {
public:
    ServerMuto(); // on a free port
    ~ServerMuto();
    ServerMuto(const ServerMuto&) = delete;
    ServerMuto& operator=(const ServerMuto&) = delete;

    // 0 when no port could be had.
    int porta() const { return porta_; }
    // Until a client has connected and sent something (at most `millisecondi`).
    bool attendiCliente(int millisecondi);
    // Until that client has closed its connection (at most `millisecondi`).
    bool attendiChiusura(int millisecondi);

private:
    qintptr ascolto_ = -1;
    qintptr cliente_ = -1;
    int porta_ = 0;
};
