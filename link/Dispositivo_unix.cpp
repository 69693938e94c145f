#include "Dispositivo.h"

#include <QFileInfo>
#include <QSerialPortInfo>

namespace link {

QString dispositivoPredefinito(int numero) {
    return QStringLiteral("/dev/ttyS%1").arg(numero - 1);
}

QString nomeDispositivo(const QSerialPortInfo& info) {
    return info.systemLocation();
}

bool accessoNegato(const QString& dispositivo) {
    const QFileInfo info(dispositivo);
    return info.exists() && !(info.isReadable() && info.isWritable());
}

QString consiglioAccesso(const QString& dispositivo) {
    const QString gruppo = QFileInfo(dispositivo).group();
    const QString nome = gruppo.isEmpty() ? QStringLiteral("dialout") : gruppo;
    return QStringLiteral("Per usare la porta l'utente deve appartenere al gruppo «%1», che "
                          "possiede il dispositivo (dialout su Debian): aggiungerlo al gruppo, "
                          "per esempio con «sudo adduser $USER %1», poi uscire e rientrare "
                          "nella sessione.")
        .arg(nome);
}

} // namespace link
