#include "ArchivioImpostazioni.h"

namespace impostazioni {

QSettings archivioUtente() {
    // QSettings(organisation, application) would always take the native format.
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Koraline"),
                     QStringLiteral("Koraline"));
}

} // namespace impostazioni
