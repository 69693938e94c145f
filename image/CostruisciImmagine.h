#pragma once

#include "DatiProgrammazione.h"
#include "TabellaBlocchi.h"

namespace image {

// The 27 block contents that a programming run writes into the unit, from the parameter set as
// it stands (a text whose correction on leaving has not run yet is taken as it is). The user
// data are not part of it. Block 2 ends after the account code's digits and an SMS block after
// its text; the frame layer fills them up when it sends them.
ImmagineMemoria costruisciImmagine(const editor::DatiProgrammazione& dati);

} // namespace image
