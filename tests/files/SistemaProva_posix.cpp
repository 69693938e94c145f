/*
 * Carries out the arrangements with direct system calls. inProcessoFiglio forks, limits the
 * child's time, file size and user in that order, runs the action and turns the wait status into a
 * number. The path helpers encode the name for the file system and report whether the call
 * succeeded. DiscoPiccolo ties a tmpfs mount to an object's life, and montato_ tells the
 * destructor whether there is anything to detach.
 */
#include "SistemaProva.h"

#include <QFile>

#include <csignal>
#include <grp.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

std::optional<int> inProcessoFiglio(const std::function<int()>& azione, long limiteByte,
                                    bool utenteComune) {
    const pid_t figlio = fork();
    if (figlio < 0)
        return std::nullopt;
    if (figlio == 0) {
        constexpr unsigned kSecondi = 10;
        // SIGALRM ends a child still running after ten seconds, which the parent then reports as
        // 128 + 14 = 142.
        alarm(kSecondi);
        if (limiteByte > 0) {
            // SIGXFSZ is left as it stands here: an action that wants a failed write instead of
            // being ended by the signal must ignore it first.
            const rlimit limite{rlim_t(limiteByte), rlim_t(limiteByte)};
            if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
                _exit(255);
        }
        constexpr id_t kNessuno = 65534;
        // Groups go first and the user last: once setuid has given up root, the other two calls
        // would be refused.
        if (utenteComune &&
            (setgroups(0, nullptr) != 0 || setgid(kNessuno) != 0 || setuid(kNessuno) != 0))
            _exit(254);
        _exit(azione());
    }
    int stato = 0;
    while (waitpid(figlio, &stato, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    if (WIFSIGNALED(stato))
        return 128 + WTERMSIG(stato);
    return WEXITSTATUS(stato);
}

bool amministratore() {
    return geteuid() == 0;
}

bool creaFifo(const QString& percorso) {
    return mkfifo(QFile::encodeName(percorso).constData(), 0644) == 0;
}

bool creaDispositivo(const QString& percorso) {
    return mknod(QFile::encodeName(percorso).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool creaSocket(const QString& percorso) {
    const QByteArray nome = QFile::encodeName(percorso);
    sockaddr_un indirizzo{};
    // The path must leave room for its closing zero, which is already there because the address
    // starts zeroed.
    if (size_t(nome.size()) >= sizeof indirizzo.sun_path)
        return false;
    indirizzo.sun_family = AF_UNIX;
    std::memcpy(indirizzo.sun_path, nome.constData(), size_t(nome.size()));
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    // The socket file stays once the descriptor is closed; nobody listens on it then.
    const bool fatto =
        bind(s, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
    close(s);
    return fatto;
}

bool cambiaPermessi(const QString& percorso, unsigned modo) {
    return chmod(QFile::encodeName(percorso).constData(), mode_t(modo)) == 0;
}

bool cambiaProprietario(const QString& percorso, unsigned utente, unsigned gruppo) {
    return lchown(QFile::encodeName(percorso).constData(), utente, gruppo) == 0;
}

std::optional<std::pair<unsigned, unsigned>> proprietario(const QString& percorso) {
    struct stat s {};
    if (lstat(QFile::encodeName(percorso).constData(), &s) != 0)
        return std::nullopt;
    return std::pair<unsigned, unsigned>(s.st_uid, s.st_gid);
}

DiscoPiccolo::DiscoPiccolo(const QString& cartella, long byte, long file) : cartella_(cartella) {
    const QByteArray opzioni = "size=" + QByteArray::number(qlonglong(byte)) +
                               ",nr_inodes=" + QByteArray::number(qlonglong(file)) + ",mode=0755";
    montato_ = mount("tmpfs", QFile::encodeName(cartella).constData(), "tmpfs",
                     MS_NOSUID | MS_NODEV, opzioni.constData()) == 0;
}

DiscoPiccolo::~DiscoPiccolo() {
    // MNT_DETACH unhooks the folder at once, even if a file in it is still open.
    if (montato_)
        umount2(QFile::encodeName(cartella_).constData(), MNT_DETACH);
}
