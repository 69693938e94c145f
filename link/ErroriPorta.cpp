#include "ErroriPorta.h"

#include "Dispositivo.h"

namespace link {

EsitoApertura esitoApertura(QSerialPort::SerialPortError errore, const QString& dispositivo) {
    switch (errore) {
    case QSerialPort::NoError:
        return EsitoApertura::Aperta;
    case QSerialPort::DeviceNotFoundError:
        return EsitoApertura::NonPresente;
    case QSerialPort::OpenError:
        return EsitoApertura::GiaAperta;
    case QSerialPort::PermissionError:
        // The system says the same for a device held by another program and for one the user
        // may not open; only the latter is cured by the user's groups.
        return accessoNegato(dispositivo) ? EsitoApertura::AccessoNegato : EsitoApertura::InUso;
    default:
        return EsitoApertura::Altro;
    }
}

bool guastoDurante(QSerialPort::SerialPortError errore) {
    return errore == QSerialPort::ResourceError || errore == QSerialPort::ReadError ||
           errore == QSerialPort::WriteError;
}

std::optional<editor::Messaggio> messaggioApertura(EsitoApertura esito, const QString& dispositivo,
                                                   const QString& dettaglio) {
    QString testo;
    switch (esito) {
    case EsitoApertura::Aperta:
        return std::nullopt;
    case EsitoApertura::InUso:
        testo = QStringLiteral("Porta di comunicazione già aperta o in uso da altre applicazioni");
        break;
    case EsitoApertura::GiaAperta:
        testo = QStringLiteral("Porta di comunicazione in uso da altre applicazioni");
        break;
    case EsitoApertura::NonPresente:
        testo = QStringLiteral("Porta di comunicazione non presente nel sistema");
        break;
    case EsitoApertura::AccessoNegato:
        testo = QStringLiteral("Accesso negato al dispositivo %1.").arg(dispositivo);
        if (const QString consiglio = consiglioAccesso(dispositivo); !consiglio.isEmpty())
            testo += QLatin1Char(' ') + consiglio;
        break;
    case EsitoApertura::Altro:
        testo = QStringLiteral("Impossibile aprire il dispositivo %1").arg(dispositivo);
        if (!dettaglio.isEmpty())
            testo += QStringLiteral(" (%1)").arg(dettaglio);
        testo += QLatin1Char('.');
        break;
    }
    return editor::Messaggio{testo, QStringLiteral("Errore di comunicazione"),
                             editor::Icona::Critica, editor::Pulsanti::Ok};
}

} // namespace link
