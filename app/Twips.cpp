/*
 * Converts twips to pixels using the primary screen's vertical resolution.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace app {

namespace {
constexpr double kTwipsPerPollice = 1440.0;
constexpr double kDpiPredefiniti = 96.0;
} // namespace

int pixelDaTwips(int twips) {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    // Without a screen 96 dpi is assumed, which makes 15 twips one pixel: 300 twips give 20.
    const double dpi = schermo ? schermo->logicalDotsPerInchY() : kDpiPredefiniti;
    return int(std::lround(twips * dpi / kTwipsPerPollice));
}

} // namespace app
