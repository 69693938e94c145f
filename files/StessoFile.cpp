#include "StessoFile.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace files {

namespace {

namespace fs = std::filesystem;

// More links in one chain than the system itself follows: a loop.
constexpr int kMassimoCollegamenti = 40;

fs::path percorso(const QString& nome) {
#ifdef Q_OS_WIN
    return fs::path(nome.toStdWString());
#else
    return fs::path(QFile::encodeName(nome).toStdString());
#endif
}

// Where a name ends up once every link has been followed: its folder, resolved, and the last
// name, which may not be there yet.
struct Fine {
    fs::path cartella;
    fs::path nome;
    bool esiste = false;
};

Fine fineDi(fs::path p) {
    std::error_code errore;
    p = fs::absolute(p, errore);
    for (int i = 0; i < kMassimoCollegamenti; ++i) {
        fs::path nome = p.filename();
        if (nome.empty() || nome == "." || nome == "..") {
            const fs::path c = fs::canonical(p, errore);
            if (errore)
                break;
            return {c.parent_path(), c.filename(), true};
        }
        const fs::path cartella = fs::canonical(p.parent_path(), errore);
        if (errore)
            break; // a folder not there: only the name as written is known
        const fs::path intero = cartella / nome;
        const fs::file_status stato = fs::symlink_status(intero, errore);
        if (errore || !fs::is_symlink(stato))
            return {cartella, nome, !errore && fs::exists(stato)};
        const fs::path destinazione = fs::read_symlink(intero, errore);
        if (errore)
            break;
        p = destinazione.is_absolute() ? destinazione : cartella / destinazione;
    }
    const fs::path normale = p.lexically_normal();
    return {normale.parent_path(), normale.filename(), false};
}

bool stessoNome(const fs::path& a, const fs::path& b) {
#ifdef Q_OS_WIN
    return QString::fromStdWString(a.wstring())
               .compare(QString::fromStdWString(b.wstring()), Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

// Device and inode (the file index on Windows); an error, as for a name not there, is no.
bool stessoSulDisco(const fs::path& a, const fs::path& b) {
    std::error_code errore;
    return fs::equivalent(a, b, errore) && !errore;
}

} // namespace

bool stessoFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const Fine fa = fineDi(percorso(a));
    const Fine fb = fineDi(percorso(b));
    if (fa.esiste && fb.esiste)
        return stessoSulDisco(fa.cartella / fa.nome, fb.cartella / fb.nome);
    if (fa.esiste != fb.esiste || !stessoNome(fa.nome, fb.nome))
        return false;
    return fa.cartella == fb.cartella || stessoSulDisco(fa.cartella, fb.cartella);
}

} // namespace files
