#pragma once

// What must hold of a parameter set whatever bytes it was restored from. A breach ends the
// process with a message, which is what makes libFuzzer keep the input as a crash.

#include "Valori.h"

namespace fuzz {

// Ends the process, naming what broke, when `condizione` is false.
void verifica(bool condizione, const char* cosa);

// Every text within its maximum length, every list on an entry it has, the three reporting
// lists naming three different ways, every check box 0, 1 or 2, the dependent controls
// enabled as their options say, and the credit box clear while it is disabled.
void verificaValori(const editor::Valori& v);

} // namespace fuzz
