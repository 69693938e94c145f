#pragma once

// A parameter set with every field full, for the instruments: the largest file and image the
// program makes, and the page with the most to draw.

#include "DatiProgrammazione.h"

namespace strumenti {

// Every text at its maximum length (digits where the field takes digits only), the choice
// other than the initial one in every pair, every association ticked, the credit check
// grayed, Contact ID, and the reporting lists starting from the voice.
void riempi(editor::DatiProgrammazione& dati);

} // namespace strumenti
