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
    auto* traduzioni = new QTranslator(qApp);
    if (!traduzioni->load(QStringLiteral("qtbase_it"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzioni;
        return false;
    }
    return QCoreApplication::installTranslator(traduzioni);
}

} // namespace app
