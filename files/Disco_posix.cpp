#include "Disco.h"

#include "FileProgrammazione.h"

#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

// Closes the descriptor it holds when it goes.
class Descrittore {
public:
    explicit Descrittore(int fd) : fd_(fd) {}
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    ~Descrittore() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int fd() const { return fd_; }
    bool aperto() const { return fd_ >= 0; }
    // Someone else closes it from now on.
    void rilascia() { fd_ = -1; }
    // Closes it now; false, with errno set, when the system reports a late write error.
    bool chiudi() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

QByteArray cartellaDi(const QByteArray& nome) {
    const qsizetype barra = nome.lastIndexOf('/');
    if (barra < 0)
        return QByteArrayLiteral(".");
    return barra == 0 ? QByteArrayLiteral("/") : nome.left(barra);
}

QByteArray nomeSenzaCartella(const QByteArray& nome) {
    return nome.mid(nome.lastIndexOf('/') + 1);
}

// A name that is not there: its folder missing, or only the file.
Esito esitoMancante(const QByteArray& nome) {
    struct stat s {};
    const bool cartella = ::stat(cartellaDi(nome).constData(), &s) == 0 && S_ISDIR(s.st_mode);
    return cartella ? Esito::FileInesistente : Esito::CartellaInesistente;
}

// Why a call on `nome` failed with `errore`.
Esito esitoDa(int errore, const QByteArray& nome) {
    switch (errore) {
    case ENOENT:
        return esitoMancante(nome);
    case ENOTDIR:
        return Esito::CartellaInesistente;
    case ENOSPC:
    case EDQUOT:
        return Esito::DiscoPieno;
    case EACCES:
    case EPERM:
    case EROFS:
        return Esito::PermessoNegato;
    case EISDIR:
    case ELOOP:
    case ENXIO:
    case ENODEV:
        return Esito::NonUnFile;
    case ENAMETOOLONG:
    case EILSEQ:
        return Esito::NomeNonValido;
    case EFBIG:
        return Esito::LimiteDimensione;
    default:
        break;
    }
    return Esito::ImpossibileAprire;
}

// Follows the chain of links at `nome` to the name it ends in, which need not exist yet (a
// link to a file still to be made). False, with errno ELOOP, for a chain that never ends.
bool seguiLink(QByteArray& nome) {
    constexpr int kMassimoLink = 40; // as many as the system itself follows
    for (int passo = 0; passo < kMassimoLink; ++passo) {
        struct stat s {};
        if (::lstat(nome.constData(), &s) != 0 || !S_ISLNK(s.st_mode))
            return true;
        std::array<char, 4096> destinazione{};
        const ssize_t n = ::readlink(nome.constData(), destinazione.data(), destinazione.size());
        if (n <= 0 || size_t(n) >= destinazione.size())
            return true; // the calls on the name itself will report it
        const QByteArray verso(destinazione.data(), n);
        nome = verso.startsWith('/') ? verso : cartellaDi(nome) + '/' + verso;
    }
    errno = ELOOP;
    return false;
}

bool scriviTutto(int fd, const QByteArray& dati) {
    qsizetype fatti = 0;
    while (fatti < dati.size()) {
        const ssize_t n =
            ::pwrite(fd, dati.constData() + fatti, size_t(dati.size() - fatti), off_t(fatti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        fatti += n;
    }
    return true;
}

// Up to `massimo` bytes from the start; false, with errno set, when reading fails.
bool leggiTutto(int fd, qsizetype massimo, QByteArray& dati) {
    dati.resize(massimo);
    qsizetype letti = 0;
    while (letti < massimo) {
        const ssize_t n = ::read(fd, dati.data() + letti, size_t(massimo - letti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            dati.clear();
            return false;
        }
        if (n == 0)
            break;
        letti += n;
    }
    dati.resize(letti);
    return true;
}

// The temporary file of a save: ".NOME.salvataggio-" and a random number in base 36.
constexpr char kMarcaTemporaneo[] = ".salvataggio-";

// Whether `resto` is a random number as creaTemporaneo writes it, of `minimo` digits or more.
bool numeroCasuale(const QByteArray& resto, qsizetype minimo) {
    if (resto.size() < minimo || resto.size() > 7) // 2^32 takes 7 digits in base 36
        return false;
    for (const char c : resto)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// Whether `nome` is a save's temporary file: of this pattern, or of the one older versions used
// for programming files and memory images (".NOME.krl." and the number alone; at least five
// digits, so that an editor's ".NOME.krl.swp" is not taken for one).
bool eTemporaneoDiSalvataggio(const QByteArray& nome) {
    if (!nome.startsWith('.'))
        return false;
    const qsizetype marca = nome.lastIndexOf(kMarcaTemporaneo);
    if (marca > 1)
        return numeroCasuale(nome.mid(marca + qsizetype(sizeof kMarcaTemporaneo) - 1), 1);
    const qsizetype punto = nome.lastIndexOf('.');
    const QByteArray prima = nome.left(punto); // ".NOME.krl"
    for (const QByteArray& estensione : {QByteArrayLiteral(".krl"), QByteArrayLiteral(".immagine")})
        if (prima.endsWith(estensione) && prima.size() > estensione.size() + 1)
            return numeroCasuale(nome.mid(punto + 1), 5);
    return false;
}

// A save killed between making its temporary file and renaming it leaves that file behind: a
// hidden, whole copy of what was being saved, perhaps a customer's data. The next save in the
// folder removes those of this user that are regular files a minute old or more; a save in
// progress has made its own a moment ago. Links and other kinds of files are left alone.
void togliTemporaneiAbbandonati(const QByteArray& cartella) {
    DIR* d = ::opendir(cartella.constData());
    if (d == nullptr)
        return;
    const int fd = ::dirfd(d);
    const std::time_t limite = std::time(nullptr) - 60;
    while (const dirent* voce = ::readdir(d)) {
        const QByteArray nome(voce->d_name);
        struct stat s {};
        if (!eTemporaneoDiSalvataggio(nome) ||
            ::fstatat(fd, voce->d_name, &s, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(s.st_mode) ||
            s.st_uid != ::geteuid() || s.st_mtime > limite)
            continue;
        ::unlinkat(fd, voce->d_name, 0);
    }
    ::closedir(d);
}

// A new, hidden file beside `destinazione` under a name no file has; the system gives it the
// permissions of any new file. -1, with errno set, when none can be made.
int creaTemporaneo(const QByteArray& destinazione, QByteArray& nome) {
    const QByteArray inizio =
        cartellaDi(destinazione) + "/." + nomeSenzaCartella(destinazione) + kMarcaTemporaneo;
    for (int tentativo = 0; tentativo < 100; ++tentativo) {
        nome = inizio + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// The replaced file's owner, group and permissions go to the new one. Only root may give a
// file away; the group goes where the user belongs to it, and the permissions always.
void comeIlVecchio(int fd, const struct stat& vecchio) {
    // Each step does what it may; one that is refused leaves the others to do theirs.
    const bool proprietario = ::fchown(fd, vecchio.st_uid, vecchio.st_gid) == 0;
    const bool gruppo = proprietario || ::fchown(fd, uid_t(-1), vecchio.st_gid) == 0;
    static_cast<void>(gruppo);
    static_cast<void>(::fchmod(fd, vecchio.st_mode & 07777));
}

// The rename is on the disk only once the folder is: after a power cut the folder then names
// the old file or the new one, each whole. Some file systems cannot sync a folder; the file
// has been replaced all the same.
void sincronizzaCartella(const QByteArray& destinazione) {
    const int fd = ::open(cartellaDi(destinazione).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

// Where no file can be made beside it, the target itself takes the new content. Its old bytes
// stay in memory and go back should the new ones not reach the disk whole.
Esito riscriviSulPosto(const QByteArray& destinazione, const QByteArray& contenuto) {
    Descrittore file(::open(destinazione.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.aperto())
        return esitoDa(errno, destinazione);
    struct stat s {};
    if (::fstat(file.fd(), &s) != 0 || !S_ISREG(s.st_mode))
        return Esito::NonUnFile;
    QByteArray vecchio;
    if (!leggiTutto(file.fd(), qsizetype(s.st_size), vecchio))
        return esitoDa(errno, destinazione);
    if (scriviTutto(file.fd(), contenuto) && ::ftruncate(file.fd(), off_t(contenuto.size())) == 0 &&
        ::fsync(file.fd()) == 0)
        return file.chiudi() ? Esito::Ok : esitoDa(errno, destinazione);
    const Esito esito = esitoDa(errno, destinazione);
    // The old bytes go back where they were, which needs no room that they did not hold.
    // A failed write-back cannot be reported beyond the save's own failure. GCC ignores a (void)
    // cast on these calls, hence the flag that is only let go.
    bool restituito =
        scriviTutto(file.fd(), vecchio) && ::ftruncate(file.fd(), off_t(vecchio.size())) == 0;
    restituito = ::fsync(file.fd()) == 0 && restituito;
    static_cast<void>(restituito);
    return esito;
}

// Writes the whole content to the new file and to the disk, and closes it.
Esito riempi(Descrittore& file, const QByteArray& contenuto, const QByteArray& nome) {
    if (!scriviTutto(file.fd(), contenuto) || ::fsync(file.fd()) != 0 || !file.chiudi())
        return esitoDa(errno, nome);
    return Esito::Ok;
}

// The checks on a target that is there: a regular file that somebody may write, and this user.
Esito verificaEsistente(const QByteArray& destinazione, const struct stat& s) {
    if (!S_ISREG(s.st_mode))
        return Esito::NonUnFile;
    // Judged by the permissions alone, so that root too leaves a read-only file as it is.
    if ((s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return Esito::ProtettoDaScrittura;
    // A rename could replace a file that this user may not write; the system would allow it.
    if (::access(destinazione.constData(), W_OK) != 0)
        return esitoDa(errno, destinazione);
    return Esito::Ok;
}

// Where a save of a name writes: the name its links end in, and the file there, if any.
struct Bersaglio {
    QByteArray nome;
    bool esiste = false;
    struct stat stato {};
};

// Anything but Ok refuses the save before a file is touched.
Esito trovaBersaglio(const QString& percorso, Bersaglio& b) {
    b.nome = QFile::encodeName(percorso);
    if (!seguiLink(b.nome))
        return Esito::NonUnFile;
    if (nomeSenzaCartella(b.nome).isEmpty())
        return Esito::NonUnFile; // "cartella/" names a folder
    b.esiste = ::stat(b.nome.constData(), &b.stato) == 0;
    if (!b.esiste)
        return errno == ENOENT ? Esito::Ok : esitoDa(errno, b.nome);
    return verificaEsistente(b.nome, b.stato);
}

} // namespace

Esito verificaScrittura(const QString& percorso) {
    Bersaglio b;
    if (const Esito e = trovaBersaglio(percorso, b); e != Esito::Ok || b.esiste)
        return e;
    const QByteArray cartella = cartellaDi(b.nome);
    struct stat s {};
    if (::stat(cartella.constData(), &s) != 0 || !S_ISDIR(s.st_mode))
        return Esito::CartellaInesistente;
    return ::access(cartella.constData(), W_OK | X_OK) == 0 ? Esito::Ok : esitoDa(errno, b.nome);
}

Esito leggiFile(const QString& percorso, qsizetype massimo, QByteArray& contenuto) {
    const QByteArray nome = QFile::encodeName(percorso);
    // Looked at before it is opened: opening a device acts on it, and a pipe would wait for a
    // writer. Looked at again once open, in case the name changed hands in between.
    struct stat s {};
    if (::stat(nome.constData(), &s) != 0)
        return esitoDa(errno, nome);
    if (!S_ISREG(s.st_mode))
        return Esito::NonUnFile;
    Descrittore file(::open(nome.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.aperto())
        return esitoDa(errno, nome);
    if (::fstat(file.fd(), &s) != 0 || !S_ISREG(s.st_mode))
        return Esito::NonUnFile;
    leggiTutto(file.fd(), massimo, contenuto);
    return Esito::Ok;
}

Esito scriviFile(const QString& percorso, const QByteArray& contenuto) {
    Bersaglio b;
    if (const Esito e = trovaBersaglio(percorso, b); e != Esito::Ok)
        return e;
    const QByteArray& destinazione = b.nome;
    const bool esiste = b.esiste;
    const struct stat& vecchio = b.stato;

    togliTemporaneiAbbandonati(cartellaDi(destinazione));
    QByteArray temporaneo;
    Descrittore file(creaTemporaneo(destinazione, temporaneo));
    if (!file.aperto())
        return esiste ? riscriviSulPosto(destinazione, contenuto) : esitoDa(errno, destinazione);
    if (esiste)
        comeIlVecchio(file.fd(), vecchio);
    Esito esito = riempi(file, contenuto, destinazione);
    if (esito == Esito::Ok && ::rename(temporaneo.constData(), destinazione.constData()) != 0) {
        const int errore = errno;
        ::unlink(temporaneo.constData());
        // A shared folder with the sticky bit lets only the owner replace a file; a user who
        // may write it still may rewrite it.
        if (esiste && (errore == EPERM || errore == EACCES))
            return riscriviSulPosto(destinazione, contenuto);
        return esitoDa(errore, destinazione);
    }
    if (esito != Esito::Ok) {
        ::unlink(temporaneo.constData());
        return esito;
    }
    sincronizzaCartella(destinazione);
    return Esito::Ok;
}

Esito apriInAggiunta(const QString& percorso, QFile& file) {
    if (!nomeRappresentabile(percorso))
        return Esito::NomeNonValido;
    const QByteArray nome = QFile::encodeName(percorso);
    struct stat s {};
    if (::stat(nome.constData(), &s) == 0 && !S_ISREG(s.st_mode))
        return Esito::NonUnFile;
    // Without blocking, so that a pipe slipped in since the look above fails at once too.
    Descrittore fd(::open(nome.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!fd.aperto())
        return esitoDa(errno, nome);
    if (::fstat(fd.fd(), &s) != 0 || !S_ISREG(s.st_mode))
        return Esito::NonUnFile;
    const int modi = ::fcntl(fd.fd(), F_GETFL);
    if (modi >= 0)
        ::fcntl(fd.fd(), F_SETFL, modi & ~O_NONBLOCK);
    if (!file.open(fd.fd(), QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle))
        return Esito::ImpossibileAprire;
    fd.rilascia();
    return Esito::Ok;
}

void ignoraSegnaleLimiteDimensione() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace files
