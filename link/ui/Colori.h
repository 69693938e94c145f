#pragma once

// Colours as the transfer engine writes them: red-green-blue with red in the low byte.

#include <QColor>

namespace link {

inline QColor colore(int rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

inline int rgb(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace link
