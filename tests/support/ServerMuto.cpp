/*
 * Holds one listening socket and the single client taken from it. attendiCliente stores the client
 * that attendiChiusura then watches, so it has to come first.
 */
#include "ServerMuto.h"

#include "SocketProva.h"

#include <QDeadlineTimer>

ServerMuto::ServerMuto() {
    ascolto_ = socket_prova::ascolta(porta_);
}

ServerMuto::~ServerMuto() {
    socket_prova::chiudi(cliente_);
    socket_prova::chiudi(ascolto_);
}

bool ServerMuto::attendiCliente(int millisecondi) {
    const QDeadlineTimer limite(millisecondi);
    // One deadline covers both waits: with 1000 ms and a client that connects after 300, about 700
    // remain for its first bytes.
    if (!socket_prova::leggibile(ascolto_, int(limite.remainingTime())))
        return false;
    cliente_ = socket_prova::accetta(ascolto_);
    return cliente_ != socket_prova::kNessuno &&
           socket_prova::leggibile(cliente_, int(limite.remainingTime())) &&
           socket_prova::ricevi(cliente_) > 0;
}

bool ServerMuto::attendiChiusura(int millisecondi) {
    const QDeadlineTimer limite(millisecondi);
    // Bytes that come before the close are read and dropped.
    while (socket_prova::leggibile(cliente_, int(limite.remainingTime())))
        if (socket_prova::ricevi(cliente_) <= 0)
            return true;
    return false;
}
