#pragma once

// Positions and sizes given in twips (1440 to the inch) turned into pixels at the screen's
// logical resolution, so that a window keeps its proportions on any screen.

#include <QRect>
#include <QtGlobal>

namespace app {

class ScalaTwips {
public:
    static constexpr int kTwipsPerPollice = 1440;

    ScalaTwips(qreal dpiOrizzontale, qreal dpiVerticale)
        : dpiX_(dpiOrizzontale), dpiY_(dpiVerticale) {}

    int x(int twips) const { return qRound(twips * dpiX_ / kTwipsPerPollice); }
    int y(int twips) const { return qRound(twips * dpiY_ / kTwipsPerPollice); }
    QRect rettangolo(int sinistra, int alto, int larghezza, int altezza) const {
        return {x(sinistra), y(alto), x(larghezza), y(altezza)};
    }

private:
    qreal dpiX_;
    qreal dpiY_;
};

} // namespace app
