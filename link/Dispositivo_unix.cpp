#include "Dispositivo.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSerialPortInfo>

#include "ProcessoAttivo.h"

#include <poll.h>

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
    InfoDispositivo info{f.exists(), f.isReadable() && f.isWritable(), f.group(), true, {}, {}};
    if (!info.esiste)
        return info;
    const QFile::Permissions gruppo = QFile::ReadGroup | QFile::WriteGroup;
    info.gruppoAutorizzato = (f.permissions() & gruppo) == gruppo;
    // The kernel names a device after its node under /dev, whatever link led to it.
    QString reale = dispositivoReale(percorso);
    const QString kCartellaDispositivi = QStringLiteral("/dev/");
    if (reale.startsWith(kCartellaDispositivi))
        reale.remove(0, kCartellaDispositivi.size());
    info.nomeKernel = reale;
    const QSerialPortInfo porta(reale);
    if (porta.hasVendorIdentifier() && porta.hasProductIdentifier())
        info.usb = AdattatoreUsb{porta.vendorIdentifier(), porta.productIdentifier(),
                                 porta.serialNumber()};
    return info;
}

std::optional<BloccoPorta> bloccoPorta(const QString& dispositivo, const QStringList& cartelle) {
    // The serial module names the lock after the whole path as opened, less a leading /dev/:
    // /dev/pts/3 gives LCK..pts_3 and a by-id link LCK..serial_by-id_<name>.
    QString nome = percorsoCompleto(dispositivo);
    const QString kCartellaDispositivi = QStringLiteral("/dev/");
    if (nome.startsWith(kCartellaDispositivi))
        nome.remove(0, kCartellaDispositivi.size());
    const QString file = QStringLiteral("LCK..") + nome.replace(QLatin1Char('/'), QLatin1Char('_'));
    for (const QString& cartella : cartelle.isEmpty() ? kCartelleBlocchi : cartelle) {
        const QString percorso = QDir(cartella).filePath(file);
        if (!QFileInfo::exists(percorso))
            continue;
        BloccoPorta b;
        b.file = percorso;
        QString host;
        QLockFile(percorso).getLockInfo(&b.pid, &host, &b.programma);
        b.attivo = sistema::processoAttivo(b.pid);
        return b;
    }
    return std::nullopt;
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

} // namespace comunicazione
