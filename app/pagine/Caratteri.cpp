/*
 * Supplies the fonts of the pages; fontGrassetto() and fontNormale() copy the application's font
 * at each call and set only its weight.
 */
#include "Caratteri.h"

#include "FontCodici.h"

#include <QApplication>

namespace app {

namespace {

constexpr qreal kPuntiCampi = 9.75;

} // namespace

QFont fontCampi() {
    return editor::fontMonospaziato(kPuntiCampi);
}

QFont fontGrassetto() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

QFont fontNormale() {
    QFont font = QApplication::font();
    font.setBold(false);
    return font;
}

} // namespace app
