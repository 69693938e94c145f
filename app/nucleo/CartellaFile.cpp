#include "CartellaFile.h"

#include "ArchivioImpostazioni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace app {

namespace {

const QString kChiave = QStringLiteral("Programmatore59347/UltimaCartella");

// The folder as the system resolves it (/bin is a link to /usr/bin on current systems).
QString percorsoReale(const QString& cartella) {
    const QFileInfo info(cartella);
    const QString reale = info.canonicalFilePath();
    return QDir::cleanPath(reale.isEmpty() ? info.absoluteFilePath() : reale);
}

bool dentro(const QString& percorso, const QString& cartella, Qt::CaseSensitivity cs) {
    return percorso.compare(cartella, cs) == 0 ||
           percorso.startsWith(cartella + QLatin1Char('/'), cs);
}

// Where the system's and the installed programs' files live, on Linux and on Windows. Only
// the administrator writes there, and an administrator's file dialog must not start there
// either: a programming saved among the program's files is lost with the next update.
bool cartellaDiSistemaUnix(const QString& percorso) {
    if (!percorso.startsWith(QLatin1Char('/')))
        return false;
    if (percorso == QLatin1String("/"))
        return true;
    const QString primo = percorso.section(QLatin1Char('/'), 1, 1);
    for (const char* sistema :
         {"usr", "opt", "bin", "sbin", "etc", "var", "snap", "boot", "dev", "proc", "sys", "run"})
        if (primo == QLatin1String(sistema))
            return true;
    return primo.startsWith(QLatin1String("lib"));
}

bool cartellaDiSistemaWindows(const QString& percorso) {
    // "C:" or "C:/" alone is a drive's root folder.
    static const QRegularExpression kRadice(QStringLiteral("^[A-Za-z]:/?$"));
    if (kRadice.match(percorso).hasMatch())
        return true;
    static const QRegularExpression kSistema(
        QStringLiteral("^[A-Za-z]:/(Program Files|Program Files \\(x86\\)|Windows)(/|$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (kSistema.match(percorso).hasMatch())
        return true;
    // The same folders where the system keeps them elsewhere.
    for (const char* variabile :
         {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432", "SystemRoot", "windir"}) {
        const QString cartella = QDir::fromNativeSeparators(qEnvironmentVariable(variabile));
        if (!cartella.isEmpty() && dentro(percorso, QDir::cleanPath(cartella), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

bool cartellaDiSistema(const QString& cartella) {
    // Both separators whatever the system, so that the rule reads the same everywhere.
    QString percorso = cartella;
    percorso.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return cartellaDiSistemaUnix(percorso) || cartellaDiSistemaWindows(percorso);
}

QString cartellaPredefinita(const QString& cartellaProgramma) {
#ifdef Q_OS_WIN
    // Windows' programs start in the documents folder: a program's folder, wherever it was
    // unpacked or installed, is no place for the user's files there.
    Q_UNUSED(cartellaProgramma)
#else
    // The rights are read, never tried with a file: nothing is written into the program's
    // folder just to choose where a dialog opens.
    QString programma = percorsoReale(cartellaProgramma);
    const QFileInfo info(programma);
    if (info.isDir() && info.isWritable() && !cartellaDiSistema(programma))
        return programma;
#endif
    // An existing folder, so that the dialog opens it rather than taking its last part for
    // the file's name.
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
}

QString cartellaIniziale() {
    QString ultima = impostazioni::archivioUtente().value(kChiave).toString();
    if (!ultima.isEmpty() && QFileInfo(ultima).isDir())
        return ultima;
    return cartellaPredefinita(QCoreApplication::applicationDirPath());
}

void ricordaCartella(const QString& percorsoFile) {
    impostazioni::archivioUtente().setValue(kChiave, QFileInfo(percorsoFile).absolutePath());
}

} // namespace app
