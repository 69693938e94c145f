#include "StessoFile.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace files {

namespace {

namespace fs = std::filesystem;

fs::path percorso(const QString& nome) {
#ifdef Q_OS_WIN
    return fs::path(nome.toStdWString());
#else
    return fs::path(QFile::encodeName(nome).toStdString());
#endif
}

// The path with every link of the part that exists resolved; the rest as written, normalised.
fs::path risolto(const fs::path& p) {
    std::error_code errore;
    fs::path r = fs::weakly_canonical(fs::absolute(p, errore), errore);
    return errore ? fs::absolute(p, errore).lexically_normal() : r;
}

} // namespace

bool stessoFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const fs::path pa = percorso(a);
    const fs::path pb = percorso(b);
    if (risolto(pa) == risolto(pb))
        return true;
    // Device and inode (the file index on Windows); an error, as for a name not there, is no.
    std::error_code errore;
    return fs::equivalent(pa, pb, errore) && !errore;
}

} // namespace files
