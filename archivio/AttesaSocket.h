#pragma once

// Waiting for a socket to be readable or writable, for at most a while: the system's own call,
// behind this seam.

namespace archivio {

// True when `socket` can be read (or has failed) within `millisecondi`; false on time out.
bool attendiLettura(int socket, int millisecondi);
// True when `socket` can be written (or has failed: a connection refused) within
// `millisecondi`; false on time out.
bool attendiScrittura(int socket, int millisecondi);

} // namespace archivio
