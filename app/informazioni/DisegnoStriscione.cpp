/*
 * Paints the banner in layers: the band has to come first, since it fills nearly the whole grid
 * and would cover the waves and the text. Each helper sets the pen it needs.
 */
#include "DisegnoStriscione.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

namespace app {

namespace {

void fondo(QPainter& p) {
    QLinearGradient sfumatura(0, 0, kGrigliaStriscione.width(), kGrigliaStriscione.height());
    sfumatura.setColorAt(0, QColor(12, 48, 130));
    sfumatura.setColorAt(1, QColor(70, 140, 220));
    p.setPen(QPen(QColor(10, 30, 80), 2));
    p.setBrush(sfumatura);
    // Inset by 1, so that the outer half of the 2-unit pen stays on the grid.
    p.drawRoundedRect(QRectF(1, 1, kGrigliaStriscione.width() - 2, kGrigliaStriscione.height() - 2),
                      14, 14);
}

void onde(QPainter& p) {
    const QPointF centro(292, 50);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(centro, 7, 7);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 255 - i * 55), 5, Qt::SolidLine, Qt::RoundCap));
        // Radii 20, 32 and 44, with the alpha falling from 200 to 145 to 90 as the waves spread.
        const qreal r = 8 + i * 12;
        const QRectF arco(centro.x() - r, centro.y() - r, 2 * r, 2 * r);
        // QPainter counts angles in sixteenths of a degree, counterclockwise from three o'clock:
        // this arc opens to the right, the next to the left.
        p.drawArc(arco, -50 * 16, 100 * 16);
        p.drawArc(arco, 130 * 16, 100 * 16);
    }
}

void scritte(QPainter& p) {
    QFont font;
    font.setBold(true);
    // A size in pixels follows the painter's scaling, as the shapes do.
    font.setPixelSize(50);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(18, 4, 220, 62), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("59347"));
    font.setBold(false);
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(225, 235, 255));
    p.drawText(QRectF(20, 62, 220, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("comunicatore telefonico"));
}

} // namespace

void disegnaStriscione(QPainter& pittore) {
    fondo(pittore);
    onde(pittore);
    scritte(pittore);
}

} // namespace app
