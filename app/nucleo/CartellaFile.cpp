#include "CartellaFile.h"

#include "ArchivioImpostazioni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace app {

namespace {

const QString kChiave = QStringLiteral("Programmatore59347/UltimaCartella");

// Tried rather than read from the permissions, which tell nothing of access lists on Windows.
bool siPuoScrivere(const QString& cartella) {
    if (!QFileInfo(cartella).isDir())
        return false;
    QTemporaryFile prova(QDir(cartella).filePath(QStringLiteral(".prova-scrittura-XXXXXX")));
    return prova.open();
}

} // namespace

QString cartellaPredefinita(const QString& cartellaProgramma) {
    if (siPuoScrivere(cartellaProgramma))
        return cartellaProgramma;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documenti.isEmpty() ? QDir::homePath() : documenti;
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
