/*
 * POSIX sockets behind plain qintptr handles, with kNessuno for none. ascolta gives the listener,
 * accetta a client from it, and leggibile bounds the wait before accetta or ricevi, which would
 * otherwise block.
 */
#include "SocketProva.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace socket_prova {

qintptr ascolta(int& porta) {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lunghezza = sizeof indirizzo;
    // The zeroed address asks for port 0, so bind picks a free one and getsockname tells which.
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&indirizzo), sizeof indirizzo) != 0 ||
        listen(s, 4) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&indirizzo), &lunghezza) != 0) {
        chiudi(s);
        porta = 0;
        return kNessuno;
    }
    porta = ntohs(indirizzo.sin_port);
    return s;
}

bool leggibile(qintptr socket, int millisecondi) {
    pollfd p{};
    p.fd = int(socket);
    p.events = POLLIN;
    // A hangup or an error also counts as readable; ricevi then tells which. A timeout gives 0.
    return socket >= 0 && poll(&p, 1, millisecondi) > 0;
}

qintptr accetta(qintptr ascolto) {
    const int s = accept4(int(ascolto), nullptr, nullptr, SOCK_CLOEXEC);
    return s < 0 ? kNessuno : s;
}

int ricevi(qintptr socket) {
    char byte[512];
    return int(recv(int(socket), byte, sizeof byte, 0));
}

void chiudi(qintptr socket) {
    if (socket >= 0)
        close(int(socket));
}

} // namespace socket_prova
