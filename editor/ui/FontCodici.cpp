#include "FontCodici.h"

#include <QFontDatabase>
#include <QStringList>

namespace editor {

namespace {

constexpr int kPunti = 9;

// Courier New first; then the free fonts drawn to its metrics, found on most Linux systems.
const char* const kFamiglie[] = {"Courier New", "Liberation Mono", "Cousine"};

} // namespace

QFont fontCodici() {
    const QStringList installate = QFontDatabase::families();
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const char* famiglia : kFamiglie) {
        if (installate.contains(QLatin1String(famiglia), Qt::CaseInsensitive)) {
            font = QFont(QLatin1String(famiglia));
            break;
        }
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(kPunti);
    font.setBold(true);
    return font;
}

} // namespace editor
