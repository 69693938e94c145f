#include "Dispositivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QSysInfo>

#include "ProcessoAttivo.h"

#include <cstring>

#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace comunicazione {

namespace {

// Where programs keep the lock files of serial ports, in the order they look.
const QStringList kCartelleBlocchi{QStringLiteral("/var/lock"),
                                   QStringLiteral("/etc/locks"),
                                   QStringLiteral("/var/spool/locks"),
                                   QStringLiteral("/var/spool/uucp"),
                                   QStringLiteral("/tmp"),
                                   QStringLiteral("/var/tmp"),
                                   QStringLiteral("/var/lock/lockdev"),
                                   QStringLiteral("/run/lock")};

const QString kCartellaDispositivi = QStringLiteral("/dev/");

// Whether the user is in group `gid` by the system's list, and whether this process has it.
void membriDelGruppo(unsigned int gid, InfoDispositivo& info) {
    const gid_t gruppo = gid;
    info.gruppoNellaSessione = ::getgid() == gruppo || ::getegid() == gruppo;
    const int n = ::getgroups(0, nullptr);
    QList<gid_t> gruppi(std::max(n, 0));
    if (n > 0 && ::getgroups(n, gruppi.data()) == n)
        info.gruppoNellaSessione = info.gruppoNellaSessione || gruppi.contains(gruppo);
    const passwd* utente = ::getpwuid(::getuid());
    const group* g = ::getgrgid(gruppo);
    if (!utente || !g)
        return;
    info.utenteNelGruppo = utente->pw_gid == gruppo;
    for (char** membro = g->gr_mem; membro && *membro && !info.utenteNelGruppo; ++membro)
        info.utenteNelGruppo = std::strcmp(*membro, utente->pw_name) == 0;
}

} // namespace

QString dispositivoPredefinito(int numero) {
    return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

QString nomeDispositivo(const QSerialPortInfo& info) {
    return info.systemLocation();
}

QString percorsoCompleto(const QString& dispositivo) {
    return dispositivo.contains(QLatin1Char('/')) ? dispositivo
                                                  : QStringLiteral("/dev/") + dispositivo;
}

InfoDispositivo infoDispositivo(const QString& percorso) {
    const QFileInfo f(percorso);
    InfoDispositivo info{
        f.exists(), f.isReadable() && f.isWritable(), f.group(), true, {}, {}, false, false};
    if (!info.esiste)
        return info;
    membriDelGruppo(f.groupId(), info);
    const QFile::Permissions gruppo = QFile::ReadGroup | QFile::WriteGroup;
    info.gruppoAutorizzato = (f.permissions() & gruppo) == gruppo;
    // The kernel names a device after its node under /dev, whatever link led to it.
    QString reale = dispositivoReale(percorso);
    if (reale.startsWith(kCartellaDispositivi))
        reale.remove(0, kCartellaDispositivi.size());
    info.nomeKernel = reale;
    const QSerialPortInfo porta(reale);
    if (porta.hasVendorIdentifier() && porta.hasProductIdentifier())
        info.usb = AdattatoreUsb{porta.vendorIdentifier(), porta.productIdentifier(),
                                 porta.serialNumber()};
    return info;
}

namespace {

// The lock's name as the serial module makes it from the path the device is opened by
// (/dev/pts/3 gives LCK..pts_3), and as UUCP programs make it from its last part (LCK..3).
QStringList nomiPerPercorso(const QString& percorso) {
    QString nome = percorso;
    if (nome.startsWith(kCartellaDispositivi))
        nome.remove(0, kCartellaDispositivi.size());
    QStringList nomi{QStringLiteral("LCK..") +
                     QString(nome).replace(QLatin1Char('/'), QLatin1Char('_'))};
    const QString ultimo = QStringLiteral("LCK..") + nome.section(QLatin1Char('/'), -1);
    if (!nomi.contains(ultimo))
        nomi.append(ultimo);
    return nomi;
}

QStringList nomiDiBlocco(const QString& dispositivo) {
    const QString dato = percorsoCompleto(dispositivo);
    const QString reale = dispositivoReale(dato);
    QStringList percorsi{dato, reale};
    for (const char* cartella : {"/dev/serial/by-id", "/dev/serial/by-path"}) {
        const QString stabile = nomeStabile(reale, QString::fromLatin1(cartella));
        if (stabile != reale)
            percorsi.append(stabile);
    }
    QStringList nomi;
    for (const QString& p : percorsi) {
        for (const QString& n : nomiPerPercorso(p)) {
            if (!nomi.contains(n))
                nomi.append(n);
        }
    }
    struct stat s {};
    if (::stat(QFile::encodeName(reale).constData(), &s) == 0 && S_ISCHR(s.st_mode))
        nomi.append(QStringLiteral("LCK.%1.%2")
                        .arg(major(s.st_rdev), 3, 10, QLatin1Char('0'))
                        .arg(minor(s.st_rdev), 3, 10, QLatin1Char('0')));
    return nomi;
}

QString nomeProcesso(qint64 pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed()
                                          : QString();
}

} // namespace

BloccoPorta leggiBlocco(const QString& file) {
    BloccoPorta b;
    b.file = file;
    b.attivo = true;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return b;
    const QByteArray contenuto = f.read(4096);
    QString host;
    bool numero = false;
    const QList<QByteArray> righe = contenuto.split('\n');
    const QList<QByteArray> prima = righe.value(0).simplified().split(' ');
    b.pid = prima.value(0).toLongLong(&numero);
    if (numero) {
        // UUCP programs may name themselves on the first line; the serial module writes its
        // name and its host on the lines after the number.
        b.programma = QString::fromLocal8Bit(prima.size() > 1 ? prima.value(1) : righe.value(1));
        host = QString::fromLocal8Bit(righe.value(2)).trimmed();
    } else if (contenuto.size() == qsizetype(sizeof(int))) {
        int binario = 0;
        std::memcpy(&binario, contenuto.constData(), sizeof binario);
        b.pid = binario;
    }
    if (b.pid <= 0) {
        b.pid = 0;
        return b;
    }
    // A process of another machine sharing the folder cannot be looked at from here.
    const bool altraMacchina = !host.isEmpty() && host != QSysInfo::machineHostName();
    b.attivo = altraMacchina || sistema::processoAttivo(b.pid);
    if (b.attivo && !altraMacchina) {
        if (const QString nome = nomeProcesso(b.pid); !nome.isEmpty())
            b.programma = nome;
    }
    return b;
}

std::optional<BloccoPorta> bloccoPorta(const QString& dispositivo, const QStringList& cartelle) {
    std::optional<BloccoPorta> trovato;
    for (const QString& cartella : cartelle.isEmpty() ? kCartelleBlocchi : cartelle) {
        for (const QString& nome : nomiDiBlocco(dispositivo)) {
            const QString percorso = QDir(cartella).filePath(nome);
            if (!QFileInfo::exists(percorso))
                continue;
            const BloccoPorta b = leggiBlocco(percorso);
            if (b.attivo)
                return b;
            if (!trovato)
                trovato = b;
        }
    }
    return trovato;
}

QString nomeStabile(const QString& dispositivo, const QString& cartellaStabile) {
    const QDir cartella(cartellaStabile.isEmpty() ? QStringLiteral("/dev/serial/by-id")
                                                  : cartellaStabile);
    const QString reale = QFileInfo(percorsoCompleto(dispositivo)).canonicalFilePath();
    if (reale.isEmpty() || QFileInfo(dispositivo).absolutePath() == cartella.absolutePath())
        return dispositivo;
    for (const QFileInfo& voce : cartella.entryInfoList(QDir::System | QDir::Files)) {
        if (voce.isSymLink() && voce.canonicalFilePath() == reale)
            return voce.absoluteFilePath();
    }
    return dispositivo;
}

QString dispositivoReale(const QString& percorso) {
    const QString reale = QFileInfo(percorso).canonicalFilePath();
    return reale.isEmpty() ? percorso : reale;
}

bool letturaSottratta(QSerialPort::SerialPortError errore, qintptr handle) {
    if (errore != QSerialPort::ResourceError && errore != QSerialPort::ReadError)
        return false;
    // A line that has gone (cable or adapter pulled, the other end closed) reports a hang-up
    // or an error; one whose bytes another reader took has nothing to say.
    pollfd p{int(handle), POLLIN, 0};
    return handle >= 0 && ::poll(&p, 1, 0) >= 0 &&
           (p.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
}

void senzaEsclusivaSePseudoTerminale(ManigliaPorta handle) {
#ifdef __linux__
    // The far ends of Linux's pseudo-terminals have the major numbers 136 to 143.
    struct stat s {};
    const int fd = handle;
    if (::fstat(fd, &s) == 0 && S_ISCHR(s.st_mode) && ::major(s.st_rdev) >= 136 &&
        ::major(s.st_rdev) <= 143)
        ::ioctl(fd, TIOCNXCL);
#else
    Q_UNUSED(handle)
#endif
}

} // namespace comunicazione
