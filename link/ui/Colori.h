#pragma once

// The progress bar's colours: red-green-blue with red in the low byte, as the installer's
// documentation gives them.

#include <QColor>

namespace comunicazione {

inline constexpr int kColoreProgrammazione = 0x0000FF; // red
inline constexpr int kColoreLettura = 0x008000;        // green
// From this percentage on the fill lies under the percentage text in the bar's middle.
inline constexpr int kSogliaTestoSulRiempimento = 50;

inline QColor colore(int rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

inline int rgb(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace comunicazione
