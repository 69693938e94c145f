#include "Caratteri.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace app {

namespace {

constexpr double kPuntiCampi = 9.75;

// Courier New first; then the free fonts with its metrics, found on most Linux systems.
const char* const kFamiglieCampi[] = {"Courier New", "Liberation Mono", "Cousine"};

// Looked up once: every text field asks, and the list of installed families is long.
QString famigliaCampi() {
    const QStringList installate = QFontDatabase::families();
    for (const char* famiglia : kFamiglieCampi)
        if (installate.contains(QLatin1String(famiglia), Qt::CaseInsensitive))
            return QLatin1String(famiglia);
    return QString();
}

} // namespace

QFont fontCampi() {
    static const QString famiglia = famigliaCampi();
    QFont font =
        famiglia.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(famiglia);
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
