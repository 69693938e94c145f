#pragma once

#include <QSizeF>

class QPainter;

namespace app {

// The banner of the About box: the model number on a blue band with the waves of a call.
// Drawn on this grid; Disegno stretches it over the picture.
inline constexpr QSizeF kGrigliaStriscione(345, 100);
void disegnaStriscione(QPainter& pittore);

} // namespace app
