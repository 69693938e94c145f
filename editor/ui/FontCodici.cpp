#include "FontCodici.h"

#include <QFontDatabase>
#include <QStringList>

namespace editor {

namespace {

constexpr qreal kPuntiCodici = 9;

// Courier New first; then the free fonts drawn to its metrics, found on most Linux systems.
const char* const kFamiglie[] = {"Courier New", "Liberation Mono", "Cousine"};

// Looked up once: every text field asks, and the list of installed families is long.
QString famigliaMonospaziata() {
    const QStringList installate = QFontDatabase::families();
    for (const char* famiglia : kFamiglie)
        if (installate.contains(QLatin1String(famiglia), Qt::CaseInsensitive))
            return QLatin1String(famiglia);
    return QString();
}

} // namespace

QFont fontMonospaziato(qreal punti) {
    static const QString famiglia = famigliaMonospaziata();
    QFont font =
        famiglia.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(famiglia);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(punti);
    font.setBold(true);
    return font;
}

QFont fontCodici() {
    return fontMonospaziato(kPuntiCodici);
}

} // namespace editor
