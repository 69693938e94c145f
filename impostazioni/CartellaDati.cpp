#include "CartellaDati.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>
#include <vector>

namespace impostazioni {

namespace {

const QString kArchivio = QStringLiteral("archivio.sqlite");

// A file or a whole folder to its new name, also onto another disk (QFile::rename copies).
bool sposta(const QString& da, const QString& a) {
    if (!QFileInfo(da).isDir())
        return QFile::rename(da, a);
    if (QDir().rename(da, a))
        return true;
    if (!QDir().mkpath(a))
        return false;
    const QDir cartella(da);
    for (const QString& nome : cartella.entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot)) {
        if (!sposta(cartella.filePath(nome), QDir(a).filePath(nome)))
            return false;
    }
    return QDir().rmdir(da);
}

} // namespace

QString cartellaDati() {
    // A folder of the user's choice (a copy carried on a USB stick, a test's own folder) in
    // place of the system's: XDG_DATA_HOME does that on Linux only.
    QString scelta = qEnvironmentVariable("PROGRAMMATORE_DATI");
    if (!scelta.isEmpty())
        return scelta;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString cartellaDatiPrecedente() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#else
    return QString(); // the data folder has always been the local one
#endif
}

QString spostaDatiPrecedenti(const QString& da, const QString& a) {
    const QDir vecchia(da);
    const QDir nuova(a);
    if (da.isEmpty() || QFileInfo(vecchia.absolutePath()) == QFileInfo(nuova.absolutePath()) ||
        !vecchia.exists(kArchivio) || nuova.exists(kArchivio))
        return QString();
    if (!QDir().mkpath(a))
        return QStringLiteral("Archivio lasciato in %1: impossibile creare %2")
            .arg(QDir::toNativeSeparators(da), QDir::toNativeSeparators(a));
    // The archive with its log first: SQLite needs both together, in one place or the other.
    QStringList nomi{kArchivio, kArchivio + QStringLiteral("-wal"),
                     kArchivio + QStringLiteral("-shm"), kArchivio + QStringLiteral("-journal")};
    for (const QString& nome : vecchia.entryList({kArchivio + QStringLiteral(".*")}, QDir::Files))
        nomi << nome;
    nomi << QStringLiteral("copie") << QStringLiteral("registri");
    std::vector<std::pair<QString, QString>> spostati;
    for (const QString& nome : nomi) {
        if (!QFileInfo::exists(vecchia.filePath(nome)) || nuova.exists(nome))
            continue;
        if (!sposta(vecchia.filePath(nome), nuova.filePath(nome))) {
            for (auto it = spostati.crbegin(); it != spostati.crend(); ++it)
                sposta(it->second, it->first);
            return QStringLiteral("Archivio lasciato in %1: %2 non si sposta in %3 "
                                  "(un altro programma lo tiene aperto?)")
                .arg(QDir::toNativeSeparators(da), nome, QDir::toNativeSeparators(a));
        }
        spostati.emplace_back(vecchia.filePath(nome), nuova.filePath(nome));
    }
    return QStringLiteral("Archivio, copie di sicurezza e registri spostati da %1 a %2, fuori "
                          "dal profilo che segue l'utente in rete")
        .arg(QDir::toNativeSeparators(da), QDir::toNativeSeparators(a));
}

QString spostaDatiPrecedenti() {
    if (!qEnvironmentVariableIsEmpty("PROGRAMMATORE_DATI"))
        return QString();
    return spostaDatiPrecedenti(cartellaDatiPrecedente(), cartellaDati());
}

} // namespace impostazioni
