#include "CartellaDati.h"

#include <QStandardPaths>

namespace impostazioni {

QString cartellaDati() {
    // A folder of the user's choice (a copy carried on a USB stick, a test's own folder) in
    // place of the system's: XDG_DATA_HOME does that on Linux only.
    QString scelta = qEnvironmentVariable("PROGRAMMATORE_DATI");
    if (!scelta.isEmpty())
        return scelta;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace impostazioni
