#pragma once

// The mouse pointer of the whole program: the hourglass while a command works, the arrow
// otherwise. There is one pointer shape, not a stack of them, so one togliClessidra() takes
// away any number of mostraClessidra().

namespace app {

void mostraClessidra();
void togliClessidra();

} // namespace app
