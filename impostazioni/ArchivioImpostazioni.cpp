#include "ArchivioImpostazioni.h"

#include <QCoreApplication>

namespace impostazioni {

QSettings archivioUtente() {
    // QSettings(organisation, application) would always take the native format.
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Koraline"),
                     QStringLiteral("Koraline"));
}

} // namespace impostazioni

namespace {

// A folder named by PROGRAMMATORE_IMPOSTAZIONI holds the settings as INI files in place of the
// system's store (the registry on Windows): for a copy carried on a USB stick, and for the
// programs the tests start, which must never read or write the user's settings.
void impostazioniDallAmbiente() {
    const QString cartella = qEnvironmentVariable("PROGRAMMATORE_IMPOSTAZIONI");
    if (cartella.isEmpty())
        return;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cartella);
}

} // namespace

// Runs inside QCoreApplication's constructor, before anything reads a setting.
Q_COREAPP_STARTUP_FUNCTION(impostazioniDallAmbiente)
