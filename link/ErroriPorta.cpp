#include "ErroriPorta.h"

#include "Detentori.h"

namespace comunicazione {

namespace {

// Groups whose members can become the administrator or read and write every disk.
const QStringList kGruppiAmministrativi{QStringLiteral("root"),  QStringLiteral("wheel"),
                                        QStringLiteral("sudo"),  QStringLiteral("admin"),
                                        QStringLiteral("adm"),   QStringLiteral("disk"),
                                        QStringLiteral("staff"), QStringLiteral("shadow")};

// The rule that gives the dialout group the device: by its kernel name, and for a USB adapter
// by its vendor, product and serial number too, with the name's number left open, so that the
// rule still holds when the adapter comes back under another number.
QString regolaUdev(const InfoDispositivo& info) {
    const QString dialout = QStringLiteral("GROUP=\"dialout\", MODE=\"0660\"");
    if (!info.usb)
        return QStringLiteral("KERNEL==\"%1\", %2").arg(info.nomeKernel, dialout);
    QString nome = info.nomeKernel;
    while (!nome.isEmpty() && nome.back().isDigit())
        nome.chop(1);
    QString regola =
        QStringLiteral("SUBSYSTEM==\"tty\", KERNEL==\"%1[0-9]*\", ATTRS{idVendor}==\"%2\", "
                       "ATTRS{idProduct}==\"%3\"")
            .arg(nome)
            .arg(info.usb->fabbricante, 4, 16, QLatin1Char('0'))
            .arg(info.usb->prodotto, 4, 16, QLatin1Char('0'));
    if (!info.usb->numeroDiSerie.isEmpty())
        regola += QStringLiteral(", ATTRS{serial}==\"%1\"").arg(info.usb->numeroDiSerie);
    return regola + QStringLiteral(", ") + dialout;
}

QString consiglioUdev(const InfoDispositivo& info) {
    // A port built into the computer has no adapter to plug in again: the rule is applied.
    const QString poi = info.usb ? QStringLiteral("ricollegare l'adattatore")
                                 : QStringLiteral("applicarla con «sudo udevadm trigger»");
    return QStringLiteral("Per darne l'accesso al gruppo dialout, l'amministratore può aggiungere "
                          "una regola udev, per esempio il file "
                          "/etc/udev/rules.d/50-porta-seriale.rules con la riga %1, poi %2; "
                          "l'utente deve appartenere al gruppo dialout.")
        .arg(regolaUdev(info), poi);
}

QString testoAccessoNegato(const DiagnosiApertura& d) {
    const QString& gruppo = d.info.gruppo;
    if (gruppo.isEmpty())
        return QStringLiteral("Accesso negato al dispositivo %1.").arg(d.dispositivo);
    // A terminal's group may only write to it (to send messages to its user): no group helps.
    if (gruppo == QLatin1String("tty"))
        return QStringLiteral("Accesso negato al dispositivo %1: è un terminale, non una porta "
                              "seriale. Scegliere il dispositivo della porta a cui è collegata "
                              "la periferica.")
            .arg(d.dispositivo);
    if (gruppoAmministrativo(gruppo))
        return QStringLiteral("Accesso negato al dispositivo %1: appartiene al gruppo «%2», e "
                              "solo l'amministratore può usarlo. ")
                   .arg(d.dispositivo, gruppo) +
               consiglioUdev(d.info);
    if (!d.info.gruppoAutorizzato)
        return QStringLiteral("Accesso negato al dispositivo %1: nessun gruppo può usarlo, "
                              "nemmeno «%2» che lo possiede, quindi entrare nel gruppo non "
                              "basta. ")
                   .arg(d.dispositivo, gruppo) +
               consiglioUdev(d.info);
    // Joined after this session began: the group's rights come with the next login.
    if (d.info.utenteNelGruppo && !d.info.gruppoNellaSessione)
        return QStringLiteral("Accesso negato al dispositivo %1: l'utente appartiene al gruppo "
                              "«%2», che lo possiede, ma questa sessione è cominciata prima che "
                              "vi entrasse: uscire e rientrare, o `newgrp %2`.")
            .arg(d.dispositivo, gruppo);
    return QStringLiteral("Accesso negato al dispositivo %1: l'utente non appartiene al gruppo "
                          "«%2», che lo possiede. Aggiungerlo al gruppo con «sudo adduser $USER "
                          "%2», poi uscire e rientrare nella sessione.")
        .arg(d.dispositivo, gruppo);
}

QString testoInUso(const DiagnosiApertura& d) {
    QString base =
        QStringLiteral("Porta di comunicazione già aperta o in uso da altre applicazioni");
    if (!d.blocco) {
        // No lock under this name: the holder may have locked another name, or nothing.
        QString chi = testoDetentori(d.dispositivo, d.detentori);
        if (chi.isEmpty() && d.altriUtenti)
            chi = testoAltroUtente(d.dispositivo);
        return chi.isEmpty() ? base : base + QLatin1Char('\n') + chi;
    }
    const BloccoPorta& b = *d.blocco;
    if (!b.attivo)
        return QStringLiteral("Il dispositivo %1 risulta bloccato dal file %2, lasciato da un "
                              "programma che non è più in esecuzione. Rimuovere il file, per "
                              "esempio con «sudo rm %2», e ritentare.")
            .arg(d.dispositivo, b.file);
    if (b.pid == 0)
        return base + QStringLiteral(": il file di blocco %1 la riserva a un altro programma.")
                          .arg(b.file);
    const QString chi =
        b.programma.isEmpty()
            ? QStringLiteral("il processo %1").arg(b.pid)
            : QStringLiteral("il programma «%1» (processo %2)").arg(b.programma).arg(b.pid);
    return base + QStringLiteral(": %1 la tiene aperta.").arg(chi);
}

} // namespace

EsitoApertura esitoApertura(QSerialPort::SerialPortError errore, const InfoDispositivo& info) {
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
        return info.esiste && !info.accessibile ? EsitoApertura::AccessoNegato
                                                : EsitoApertura::InUso;
    default:
        return EsitoApertura::Altro;
    }
}

bool guastoDurante(QSerialPort::SerialPortError errore) {
    return errore == QSerialPort::ResourceError || errore == QSerialPort::ReadError ||
           errore == QSerialPort::WriteError;
}

bool gruppoAmministrativo(const QString& gruppo) {
    return kGruppiAmministrativi.contains(gruppo);
}

std::optional<editor::Messaggio> messaggioApertura(const DiagnosiApertura& d) {
    QString testo;
    switch (d.esito) {
    case EsitoApertura::Aperta:
        return std::nullopt;
    case EsitoApertura::InUso:
        testo = testoInUso(d);
        break;
    case EsitoApertura::GiaAperta:
        testo = QStringLiteral("Porta di comunicazione in uso da altre applicazioni");
        break;
    case EsitoApertura::NonPresente:
        testo = QStringLiteral("Porta di comunicazione non presente nel sistema");
        break;
    case EsitoApertura::AccessoNegato:
        testo = testoAccessoNegato(d);
        break;
    case EsitoApertura::Altro:
        testo = QStringLiteral("Impossibile aprire il dispositivo %1").arg(d.dispositivo);
        if (!d.dettaglio.isEmpty())
            testo += QStringLiteral(" (%1)").arg(d.dettaglio);
        testo += QLatin1Char('.');
        break;
    }
    return editor::Messaggio{testo, QStringLiteral("Errore di comunicazione"),
                             editor::Icona::Critica, editor::Pulsanti::Ok};
}

} // namespace comunicazione
