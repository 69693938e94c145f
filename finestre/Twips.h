#pragma once

// Positions and sizes of the windows are designed in twips (1440 to the inch); the screen's
// logical resolution turns them into pixels, so that a window keeps its proportions on any
// screen and at any scale factor.

#include <QRect>
#include <QtGlobal>

class QScreen;

namespace finestre {

class ScalaTwips {
public:
    static constexpr int kTwipsPerPollice = 1440;

    ScalaTwips(qreal dpiOrizzontale, qreal dpiVerticale)
        : dpiX_(dpiOrizzontale), dpiY_(dpiVerticale) {}
    // The scale of `schermo`, or of the primary screen when it is null; 96 dpi without one.
    static ScalaTwips delloSchermo(const QScreen* schermo = nullptr);

    int x(int twips) const { return qRound(twips * dpiX_ / kTwipsPerPollice); }
    int y(int twips) const { return qRound(twips * dpiY_ / kTwipsPerPollice); }
    QRect rettangolo(int sinistra, int alto, int larghezza, int altezza) const {
        return {x(sinistra), y(alto), x(larghezza), y(altezza)};
    }

private:
    qreal dpiX_;
    qreal dpiY_;
};

// A length in twips on the primary screen, as pixels (the vertical resolution).
int pixelDaTwips(int twips);

} // namespace finestre
