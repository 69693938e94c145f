#pragma once

#include "Tabella.h"

namespace bench {

// Constructing the main window with the initial values and showing it (offscreen), against a
// bare window with as many controls.
void misuraAvvio(Tabella& tabella);

} // namespace bench
