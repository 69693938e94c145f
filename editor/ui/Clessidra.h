#pragma once

// The mouse pointer of the whole program: the hourglass while a command works, its own shape
// otherwise. There is one pointer shape, not a stack of them, so the hourglass shown twice is
// taken away by one togliClessidra().

namespace editor {

// Shows the hourglass over every window of the program.
void mostraClessidra();

// Gives the pointer back its own shape.
void togliClessidra();

} // namespace editor
