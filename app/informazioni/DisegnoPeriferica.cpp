/*
 * Paints the unit from back to front on its grid: disegnaPeriferica runs one helper per part, and
 * later parts cover earlier ones. Each helper sets its own pen and brush, so none relies on what
 * the one before left in the painter.
 */
#include "DisegnoPeriferica.h"

#include <QLinearGradient>
#include <QPainter>

namespace app {

namespace {

const QColor kContorno(70, 70, 70);

void antenna(QPainter& p) {
    p.setPen(QPen(kContorno, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(74, 6), QPointF(74, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(kContorno);
    p.drawEllipse(QPointF(74, 5), 4, 4);
}

void involucro(QPainter& p) {
    QLinearGradient sfumatura(0, 20, 0, 102);
    sfumatura.setColorAt(0, QColor(245, 243, 234));
    sfumatura.setColorAt(1, QColor(200, 196, 182));
    p.setPen(QPen(kContorno, 2.5));
    p.setBrush(sfumatura);
    p.drawRoundedRect(QRectF(8, 20, 84, 82), 9, 9);
}

void display(QPainter& p) {
    p.setPen(QPen(kContorno, 1.5));
    p.setBrush(QColor(150, 186, 146));
    p.drawRect(QRectF(20, 30, 60, 18));
    p.setPen(QPen(QColor(40, 70, 40), 2));
    // Five dashes, 6 units long and 11 apart: the last runs from 69 to 75, short of the display's
    // right edge at 80.
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(25 + i * 11, 36), QPointF(31 + i * 11, 36));
}

void spie(QPainter& p) {
    const QColor colori[] = {QColor(40, 190, 60), QColor(240, 200, 30), QColor(220, 40, 40)};
    p.setPen(QPen(kContorno, 1));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colori[i]);
        p.drawEllipse(QPointF(30 + i * 20, 62), 5, 5);
    }
}

void morsettiera(QPainter& p) {
    p.setPen(QPen(kContorno, 1));
    p.setBrush(QColor(60, 100, 170));
    p.drawRect(QRectF(16, 80, 68, 13));
    p.setBrush(QColor(210, 210, 210));
    // The last centre falls at 20.5 + 7 * 8.4 = 79.3, inside the strip that ends at 84.
    for (int i = 0; i < 8; ++i)
        p.drawEllipse(QPointF(20.5 + i * 8.4, 86.5), 2.6, 2.6);
}

} // namespace

void disegnaPeriferica(QPainter& pittore) {
    // Drawn first, because its stem reaches y 22 and the case, whose top is at 20, has to hide the
    // foot.
    antenna(pittore);
    involucro(pittore);
    display(pittore);
    spie(pittore);
    morsettiera(pittore);
}

} // namespace app
