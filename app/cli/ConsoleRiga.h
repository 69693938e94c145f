#pragma once

// The console the command-line modes print on. The program is built as a windowed program
// where the system tells the two kinds apart (Windows), so that no console opens behind the
// main window; its command-line modes then borrow the console they were started from.

namespace cli {

// Attaches standard output and standard error that nobody redirected to the console of the
// process that started the program, and makes that console show UTF-8 text; lines end in "\n"
// on every system. Does nothing where programs always have their console (Linux) or when there
// is no console to attach to.
void collegaConsole();

// Whether standard error is a terminal (a console on Windows), which a line rewritten in place
// suits, rather than a file or a pipe.
bool erroreSuTerminale();

} // namespace cli
