#include "AttesaSocket.h"

#include <poll.h>

namespace archivio {

bool attendiLettura(int socket, int millisecondi) {
    pollfd p{};
    p.fd = socket;
    p.events = POLLIN;
    return poll(&p, 1, millisecondi) != 0;
}

} // namespace archivio
