#include "Dispositivo.h"

#include <QDir>
#include <QFile>

namespace comunicazione {

// Looks through the running processes' names for the services that open serial ports on their
// own: ModemManager probes every new one, brltty takes the adapters it mistakes for braille
// displays.
QStringList programmiCheOccupanoLePorte() {
    static const QStringList kNoti{QStringLiteral("ModemManager"), QStringLiteral("brltty")};
    QStringList trovati;
    const QStringList processi = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& pid : processi) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly))
            continue;
        const QString nome = QString::fromLocal8Bit(comm.readAll()).trimmed();
        if (kNoti.contains(nome) && !trovati.contains(nome))
            trovati.append(nome);
    }
    return trovati;
}

} // namespace comunicazione
