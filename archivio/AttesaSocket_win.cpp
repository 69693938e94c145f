#include "AttesaSocket.h"

#include <winsock2.h>

namespace archivio {

namespace {

// select() rather than WSAPoll(), which never reports a connection that failed to be made; a
// failed connection shows among the exceptions.
bool attendi(int socket, bool scrittura, int millisecondi) {
    const auto s = static_cast<SOCKET>(socket);
    fd_set pronti;
    fd_set eccezioni;
    FD_ZERO(&pronti);
    FD_ZERO(&eccezioni);
    FD_SET(s, &pronti);
    FD_SET(s, &eccezioni);
    timeval attesa{};
    attesa.tv_sec = millisecondi / 1000;
    attesa.tv_usec = (millisecondi % 1000) * 1000;
    return select(0, scrittura ? nullptr : &pronti, scrittura ? &pronti : nullptr, &eccezioni,
                  &attesa) != 0;
}

} // namespace

bool attendiLettura(int socket, int millisecondi) {
    return attendi(socket, false, millisecondi);
}

bool attendiScrittura(int socket, int millisecondi) {
    return attendi(socket, true, millisecondi);
}

} // namespace archivio
