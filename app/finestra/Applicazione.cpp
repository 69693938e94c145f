#include "Applicazione.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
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

// Where the system has no proper sans (only Liberation's fonts, say), fontconfig answers
// "sans-serif" with a monospaced face and every caption of the window runs wide. A known
// proportional face, else any the system has for Latin script, takes its place.
void fontProporzionale() {
    QFont font = QApplication::font();
    if (!QFontInfo(font).fixedPitch())
        return;
    QStringList candidate;
    const QStringList presenti = QFontDatabase::families(QFontDatabase::Latin);
    for (const char* nota : {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Cantarell", "Segoe UI",
                             "Arial", "Tahoma"})
        if (presenti.contains(QLatin1String(nota)))
            candidate << QLatin1String(nota);
    for (const QString& famiglia : presenti)
        if (!QFontDatabase::isFixedPitch(famiglia) && !QFontDatabase::isPrivateFamily(famiglia))
            candidate << famiglia;
    for (const QString& famiglia : std::as_const(candidate)) {
        font.setFamilies({famiglia});
        if (!QFontInfo(font).fixedPitch()) {
            QApplication::setFont(font);
            return;
        }
    }
}

} // namespace

namespace app {

bool preparaApplicazione() {
    // Ties the windows to the desktop entry, for the icon in the task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("programmatore-59347"));
    caricaIcona();
    fontProporzionale();
    // Dates and sizes in the file dialogs as Italian as their captions.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Whatever the system's language: the program speaks Italian only. Qt's folder, not the
    // system's language list, so that a system set to English still gets them.
    // The Windows installation carries them in its own "translations" folder, as qtbase_it or,
    // made by windeployqt, as one merged qt_it.
    const QStringList cartelle{QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/translations"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& cartella : cartelle) {
        for (const QString& nome : {QStringLiteral("qtbase_it"), QStringLiteral("qt_it")}) {
            auto* traduzioni = new QTranslator(qApp);
            if (traduzioni->load(nome, cartella))
                return QCoreApplication::installTranslator(traduzioni);
            delete traduzioni;
        }
    }
    return false;
}

} // namespace app
