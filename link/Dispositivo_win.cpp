#include "Dispositivo.h"

#include <QSerialPortInfo>

namespace comunicazione {

QString dispositivoPredefinito(int numero) {
    return QStringLiteral("COM%1").arg(numero);
}

QString nomeDispositivo(const QSerialPortInfo& info) {
    return info.portName();
}

QString percorsoCompleto(const QString& dispositivo) {
    return dispositivo;
}

// Windows says "access denied" only for a port another program holds, and keeps no lock files.
InfoDispositivo infoDispositivo(const QString&) {
    return {true, true, {}, true, {}, {}, false, false};
}

std::optional<BloccoPorta> bloccoPorta(const QString&, const QStringList&) {
    return std::nullopt;
}

QString dispositivoReale(const QString& percorso) {
    return percorso;
}

// Windows opens a port for one program only: no other can read it meanwhile.
bool letturaSottratta(QSerialPort::SerialPortError, qintptr) {
    return false;
}

// A COM name stays with its adapter on Windows.
QString nomeStabile(const QString& dispositivo, const QString&) {
    return dispositivo;
}

// Windows has no pseudo-terminals for a port, and a port's handle goes with its process.
void senzaEsclusivaSePseudoTerminale(ManigliaPorta) {}

} // namespace comunicazione
