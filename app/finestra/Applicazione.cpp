#include "Applicazione.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The pictures live in a static library, whose resources are registered by hand; the
// registration names a function of the global namespace.
static void registraIcona() {
    Q_INIT_RESOURCE(icona);
}

namespace {

void caricaIcona() {
    registraIcona();
    QIcon icona;
    for (const int lato : {16, 24, 32, 48, 64, 128, 256})
        icona.addFile(QStringLiteral(":/icona/%1.png").arg(lato), QSize(lato, lato));
    QApplication::setWindowIcon(icona);
}

} // namespace

namespace app {

bool preparaApplicazione() {
    // Ties the windows to the desktop entry, for the icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("programmatore-59347"));
    caricaIcona();
    // Dates and sizes in the file dialogs as Italian as their captions.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Whatever the system's language: the program speaks Italian only. Qt's folder, not the
    // system's language list, so that a system set to English still gets them.
    auto* traduzioni = new QTranslator(qApp);
    if (!traduzioni->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzioni;
        return false;
    }
    return QCoreApplication::installTranslator(traduzioni);
}

} // namespace app
