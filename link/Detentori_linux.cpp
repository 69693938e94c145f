/*
 * Finds the processes that have a device open by comparing the device's stat with that of each
 * descriptor listed under /proc. tieneAperto has three answers, and detentoriDi sorts by them:
 * holders are recorded with pid and name, processes that cannot be examined by name only, and the
 * rest are dropped. An empty path, or one that stat rejects, gives an empty result.
 */
#include "Detentori.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace comunicazione {

namespace {

// Device nodes are compared by type and device number, so two nodes for the same device match;
// other files need the same file system and inode.
bool stessoFile(const struct stat& a, const struct stat& b) {
    if (S_ISCHR(a.st_mode) || S_ISBLK(a.st_mode))
        return (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT) && a.st_rdev == b.st_rdev;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString nomeProcesso(const QString& pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

// Whether process `pid` holds `cercato` open; nothing when its files cannot be looked at.
std::optional<bool> tieneAperto(const QString& pid, const struct stat& cercato) {
    const QString cartella = QStringLiteral("/proc/%1/fd").arg(pid);
    if (::access(QFile::encodeName(cartella).constData(), R_OK | X_OK) != 0)
        return std::nullopt;
    // Without QDir::System the listing would leave out descriptors that lead to device files.
    const QStringList voci = QDir(cartella).entryList(QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : voci) {
        struct stat s {};
        // stat follows the descriptor's link to what it has open, whatever name was used.
        if (::stat(QFile::encodeName(cartella + QLatin1Char('/') + fd).constData(), &s) == 0 &&
            stessoFile(s, cercato))
            return true;
    }
    return false;
}

} // namespace

Detentori detentoriDi(const QString& dispositivo) {
    Detentori d;
    struct stat cercato {};
    if (dispositivo.isEmpty() || ::stat(QFile::encodeName(dispositivo).constData(), &cercato) != 0)
        return d;
    const QString proprio = QString::number(::getpid());
    const QStringList processi = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : processi) {
        bool numero = false;
        pid.toLongLong(&numero);
        // Directories in /proc that are not processes, such as "sys", fail the conversion.
        if (!numero || pid == proprio)
            continue;
        const std::optional<bool> tiene = tieneAperto(pid, cercato);
        if (tiene.has_value() && !*tiene)
            continue;
        const QString nome = nomeProcesso(pid);
        if (tiene.has_value())
            d.processi.append({pid.toLongLong(), nome});
        else if (!nome.isEmpty() && !d.nonEsaminati.contains(nome))
            d.nonEsaminati.append(nome);
    }
    return d;
}

} // namespace comunicazione
