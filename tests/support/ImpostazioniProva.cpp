// Linked into every test: the process's settings go to an INI file in a temporary folder of its
// own, on every platform, so that no test reads or writes the user's settings (the registry, on
// Windows) and no run sees what an earlier one left.

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

namespace {

void impostazioniTemporanee() {
    static QTemporaryDir cartella;
    if (!cartella.isValid())
        qFatal("No temporary folder for the settings: %s", qPrintable(cartella.errorString()));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, cartella.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                       cartella.filePath(QStringLiteral("sistema")));
    // Qt's own file dialog keeps its history in the native store whatever the default format;
    // where that store is a file (Linux), it goes to the temporary folder too.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, cartella.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       cartella.filePath(QStringLiteral("sistema")));
}

} // namespace

// Runs inside QCoreApplication's constructor, before the test's first function.
Q_COREAPP_STARTUP_FUNCTION(impostazioniTemporanee)
