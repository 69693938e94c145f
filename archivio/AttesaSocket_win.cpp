#include "AttesaSocket.h"

#include <winsock2.h>

namespace archivio {

bool attendiLettura(int socket, int millisecondi) {
    WSAPOLLFD p{};
    p.fd = static_cast<SOCKET>(socket);
    p.events = POLLRDNORM;
    return WSAPoll(&p, 1, millisecondi) != 0;
}

} // namespace archivio
