#include "AttesaSocket.h"

#include <cerrno>
#include <poll.h>

namespace archivio {

namespace {

// A signal that wakes the wait early is a time out: the caller looks again, and never reads a
// socket that is not ready (libpq takes a connection it is told is ready for made).
bool attendi(int socket, short eventi, int millisecondi) {
    pollfd p{};
    p.fd = socket;
    p.events = eventi;
    const int r = poll(&p, 1, millisecondi);
    return r > 0 || (r < 0 && errno != EINTR);
}

} // namespace

bool attendiLettura(int socket, int millisecondi) {
    return attendi(socket, POLLIN, millisecondi);
}

bool attendiScrittura(int socket, int millisecondi) {
    return attendi(socket, POLLOUT, millisecondi);
}

} // namespace archivio
