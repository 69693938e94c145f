#pragma once

#include "Tabella.h"

namespace bench {

// The window's "Programma con verifica..." against the command line's programming with a copy
// and a check, each on a unit of its own at 9600 bit/s with the whole runs' pauses.
// `breve`: fewer pairs, for CI.
void misuraSequenza(Tabella& tabella, bool breve);

} // namespace bench
