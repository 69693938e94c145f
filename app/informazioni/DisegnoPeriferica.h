#pragma once

#include <QSizeF>

class QPainter;

namespace app {

// The unit as the installer sees it on the wall: its case with the aerial of the cellular
// line, the display, the three lamps and the terminal strip of the eight inputs.
// Drawn on this grid; Disegno stretches it over the picture.
inline constexpr QSizeF kGrigliaPeriferica(100, 105);
void disegnaPeriferica(QPainter& pittore);

} // namespace app
