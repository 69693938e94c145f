#pragma once

#include "Tabella.h"

namespace bench {

// The engine on the real serial port over a pseudo-terminal: its reaction to the unit's "A"
// against a bare echo, whole runs against the simulator at 9600 bit/s, and the CPU time of a
// programming run. `breve`: fewer rounds and pairs, for CI.
void misuraLinea(Tabella& tabella, bool breve);

} // namespace bench
