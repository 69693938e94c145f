#pragma once

#include "Tabella.h"

namespace bench {

// The program's peak resident memory once it has started, with its window shown offscreen.
void misuraMemoria(Tabella& tabella);

} // namespace bench
