#pragma once

// The per-user settings store the program shares with the port setting; the window keeps its
// own keys in the section "Programmatore59347".

#include <QSettings>

namespace app {

inline QSettings impostazioni() {
    return QSettings(QStringLiteral("Koraline"), QStringLiteral("Koraline"));
}

} // namespace app
