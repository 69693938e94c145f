#include "ConsoleRiga.h"

#include <cstdio>
#include <unistd.h>

namespace cli {

// A program started from a terminal already writes on it.
void collegaConsole() {}

bool erroreSuTerminale() {
    return isatty(fileno(stderr)) == 1;
}

} // namespace cli
