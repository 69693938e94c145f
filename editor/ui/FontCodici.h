#pragma once

#include <QFont>

namespace editor {

// A bold fixed-pitch font of `punti` points: Courier New where the system has it, otherwise a
// free font drawn to the same metrics (Liberation Mono, Cousine), else the system's own.
QFont fontMonospaziato(qreal punti);

// The bold monospaced font of the code list, so that the hyphens of all rows stand in one
// column: Courier New 9 points, or a font with the same metrics where it is not installed.
QFont fontCodici();

} // namespace editor
