#include "ConsoleRiga.h"

namespace cli {

// A program started from a terminal already writes on it.
void collegaConsole() {}

} // namespace cli
