#pragma once

// The data paths without the line: a programming file saved and read back, an image built
// and put back, each for a full parameter set.

#include "Tabella.h"

namespace bench {

void misuraFile(Tabella& tabella);
void misuraImmagine(Tabella& tabella);

} // namespace bench
