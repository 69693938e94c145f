/*
 * The same calls over Winsock, whose SOCKET is unsigned: INVALID_SOCKET is turned into kNessuno on
 * the way out, so callers test one value on both systems. ascolta also starts Winsock, so it has
 * to run before the other calls.
 */
#include "SocketProva.h"

#include <winsock2.h>

namespace socket_prova {

qintptr ascolta(int& porta) {
    WSADATA dati;
    WSAStartup(MAKEWORD(2, 2), &dati);
    const SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int lunghezza = sizeof indirizzo;
    if (s == INVALID_SOCKET ||
        bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        listen(s, 4) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0) {
        chiudi(s == INVALID_SOCKET ? kNessuno : qintptr(s));
        porta = 0;
        return kNessuno;
    }
    porta = ntohs(indirizzo.sin_port);
    return qintptr(s);
}

bool leggibile(qintptr socket, int millisecondi) {
    // kNessuno put in the set would make select fail.
    if (socket == kNessuno)
        return false;
    fd_set pronti;
    FD_ZERO(&pronti);
    FD_SET(SOCKET(socket), &pronti);
    timeval attesa{};
    attesa.tv_sec = millisecondi / 1000;
    // select takes seconds and microseconds apart: 2500 ms become 2 s and 500000 µs.
    attesa.tv_usec = (millisecondi % 1000) * 1000;
    // Winsock ignores the first argument. A connection closed by the other side counts as
    // readable, and ricevi then gives 0.
    return select(0, &pronti, nullptr, nullptr, &attesa) > 0;
}

qintptr accetta(qintptr ascolto) {
    const SOCKET s = accept(SOCKET(ascolto), nullptr, nullptr);
    return s == INVALID_SOCKET ? kNessuno : qintptr(s);
}

int ricevi(qintptr socket) {
    char byte[512];
    return recv(SOCKET(socket), byte, sizeof byte, 0);
}

void chiudi(qintptr socket) {
    if (socket != kNessuno)
        closesocket(SOCKET(socket));
}

} // namespace socket_prova
