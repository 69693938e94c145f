#pragma once

#include "Tabella.h"

namespace bench {

// The unit's pause after each answer in the whole runs: short, so that the line time and the
// engine make the run, and a few milliseconds more of the engine in each block show.
constexpr int kPausaCorseMs = 10;

// The engine on the real serial port over a pseudo-terminal: its reaction to the unit's "A"
// against a bare echo, whole runs against the simulator at 9600 bit/s, and the CPU time of a
// programming run. `breve`: fewer rounds and pairs, for CI.
void misuraLinea(Tabella& tabella, bool breve);

} // namespace bench
