/*
 * Reads the screen's resolution afresh at each call and stores nothing: 1440 twips give 96 pixels
 * at 96 dpi and 120 at 120 dpi.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace finestre {

namespace {
constexpr qreal kDpiPredefiniti = 96.0;
} // namespace

ScalaTwips ScalaTwips::delloSchermo(const QScreen* schermo) {
    if (!schermo)
        schermo = QGuiApplication::primaryScreen();
    if (!schermo)
        return {kDpiPredefiniti, kDpiPredefiniti};
    return {schermo->logicalDotsPerInchX(), schermo->logicalDotsPerInchY()};
}

int pixelDaTwips(int twips) {
    return ScalaTwips::delloSchermo().y(twips);
}

} // namespace finestre
