#pragma once

// Waiting for a socket to have something to read, for at most a while: the system's own call,
// behind this seam.

namespace archivio {

// True when `socket` can be read (or has failed) within `millisecondi`; false on time out.
bool attendiLettura(int socket, int millisecondi);

} // namespace archivio
