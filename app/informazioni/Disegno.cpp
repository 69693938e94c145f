/*
 * Paints through a supplied function that draws in grid units, with each axis scaled separately so
 * the grid fills the widget.
 */
#include "Disegno.h"

#include <QPainter>

namespace app {

Disegno::Disegno(Funzione disegna, QSizeF griglia, QWidget* parent)
    : QWidget(parent), disegna_(disegna), griglia_(griglia) {}

void Disegno::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.scale(width() / griglia_.width(), height() / griglia_.height());
    disegna_(pittore);
}

} // namespace app
