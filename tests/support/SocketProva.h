#pragma once

// The few socket calls a test's own listener needs, over the system's sockets.

#include <QtGlobal>

namespace socket_prova {

constexpr qintptr kNessuno = -1;

// Listening on 127.0.0.1, on a port the system picks (set in `porta`).
qintptr ascolta(int& porta);
// True when `socket` has a connection to accept or bytes to read (or has failed) within
// `millisecondi`.
bool leggibile(qintptr socket, int millisecondi);
qintptr accetta(qintptr ascolto);
// The bytes read, 0 once the other side has closed, less than 0 on a failure.
int ricevi(qintptr socket);
void chiudi(qintptr socket);

} // namespace socket_prova
