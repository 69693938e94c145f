#pragma once

#include "Tabella.h"

namespace bench {

// Constructing the main window with the initial values and showing it (offscreen), against a
// bare window built the same way, as pairs of runs.
void misuraAvvio(Tabella& tabella);

} // namespace bench
