#include "Dispositivo.h"

#include <QSerialPortInfo>

namespace link {

QString dispositivoPredefinito(int numero) {
    return QStringLiteral("COM%1").arg(numero);
}

QString nomeDispositivo(const QSerialPortInfo& info) {
    return info.portName();
}

// Windows says "access denied" only for a port another program holds.
bool accessoNegato(const QString&) {
    return false;
}

QString consiglioAccesso(const QString&) {
    return {};
}

} // namespace link
