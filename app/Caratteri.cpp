#include "Caratteri.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace app {

namespace {

constexpr double kPuntiCampi = 9.75;

// Courier New first; then the free fonts with its metrics, found on most Linux systems.
const char* const kFamiglieCampi[] = {"Courier New", "Liberation Mono", "Cousine"};

} // namespace

QFont fontCampi() {
    const QStringList installate = QFontDatabase::families();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const char* famiglia : kFamiglieCampi) {
        if (installate.contains(QLatin1String(famiglia), Qt::CaseInsensitive)) {
            font = QFont(QLatin1String(famiglia));
            break;
        }
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(kPuntiCampi);
    font.setBold(true);
    return font;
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
