#pragma once

#include <QFont>

namespace editor {

// The bold monospaced font of the code list, so that the hyphens of all rows stand in one
// column: Courier New 9 points, or a font with the same metrics where it is not installed.
QFont fontCodici();

} // namespace editor
