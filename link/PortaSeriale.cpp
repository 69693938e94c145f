#include "PortaSeriale.h"

#include "Detentori.h"
#include "Dispositivo.h"
#include "ErroriPorta.h"

#include <QFile>

namespace comunicazione {

PortaSeriale::PortaSeriale(QObject* parent) : Porta(parent) {
    // Both notifications reach the engine from the event loop rather than from inside the
    // port's own notifier: the engine may close the port and show a message box in answer.
    connect(&porta_, &QSerialPort::readyRead, this, &Porta::datiArrivati, Qt::QueuedConnection);
    connect(&porta_, &QSerialPort::errorOccurred, this, &PortaSeriale::suErrore);
}

void PortaSeriale::setDispositivo(const QString& dispositivo) {
    dispositivo_ = dispositivo;
}

QString PortaSeriale::dispositivo() const {
    return dispositivo_;
}

EsitoApertura PortaSeriale::apri() {
    if (porta_.isOpen())
        return EsitoApertura::GiaAperta;
    porta_.setBaudRate(QSerialPort::Baud9600);
    porta_.setDataBits(QSerialPort::Data8);
    porta_.setParity(QSerialPort::NoParity);
    porta_.setStopBits(QSerialPort::OneStop);
    porta_.setFlowControl(QSerialPort::NoFlowControl);
    diagnosi_ = {};
    diagnosi_.dispositivo = percorsoCompleto(dispositivo_);
    // Resolved at every open: a link may point elsewhere by now. The user goes on seeing the
    // name he chose, the stable one.
    reale_ = dispositivoReale(diagnosi_.dispositivo);
    porta_.setPortName(reale_);
    if (!liberoDaBlocchi())
        return diagnosi_.esito;
    if (!porta_.open(QIODevice::ReadWrite)) {
        diagnosi_.info = infoDispositivo(reale_);
        diagnosi_.esito = esitoApertura(porta_.error(), diagnosi_.info);
        diagnosi_.dettaglio = porta_.errorString();
        if (diagnosi_.esito == EsitoApertura::InUso) {
            diagnosi_.blocco = bloccoPorta(diagnosi_.dispositivo, cartelleBlocchi_);
            // A program that locked the port under another name, or locks nothing, still
            // shows among the device's holders.
            const Detentori d = detentoriDi(reale_);
            diagnosi_.detentori = d.processi;
            diagnosi_.altriUtenti = !d.nonEsaminati.isEmpty();
        }
        return diagnosi_.esito;
    }
    senzaEsclusivaSePseudoTerminale(porta_.handle());
    porta_.clearError();
    guastoSegnalato_ = false;
    return EsitoApertura::Aperta;
}

bool PortaSeriale::liberoDaBlocchi() {
    // The serial module would take a lock of another program's kind, or naming another
    // program, for a stale one and delete it: another program's protection would be gone.
    std::optional<BloccoPorta> blocco = bloccoPorta(diagnosi_.dispositivo, cartelleBlocchi_);
    while (blocco && !blocco->attivo && QFile::remove(blocco->file))
        blocco = bloccoPorta(diagnosi_.dispositivo, cartelleBlocchi_);
    if (!blocco)
        return true;
    diagnosi_.esito = EsitoApertura::InUso;
    diagnosi_.info = infoDispositivo(reale_);
    diagnosi_.blocco = blocco;
    return false;
}

QString PortaSeriale::descrizioneErrore() const {
    return porta_.errorString();
}

void PortaSeriale::chiudi() {
    if (porta_.isOpen())
        porta_.close();
}

bool PortaSeriale::isOpen() const {
    return porta_.isOpen();
}

void PortaSeriale::scrivi(const QByteArray& dati) {
    if (porta_.isOpen())
        porta_.write(dati);
}

QByteArray PortaSeriale::leggiTutto() {
    return porta_.isOpen() ? porta_.readAll() : QByteArray();
}

void PortaSeriale::suErrore(QSerialPort::SerialPortError errore) {
    // A vanished device repeats its error until the port is closed; one report is enough.
    if (!porta_.isOpen() || !guastoDurante(errore) || guastoSegnalato_)
        return;
    guastoSegnalato_ = true;
    // The handle is a descriptor (int) on POSIX and a HANDLE (a pointer) on Windows.
    const auto handle = qintptr(porta_.handle());
    const Guasto tipo = letturaSottratta(errore, handle) && infoDispositivo(reale_).esiste
                            ? Guasto::AltroLettore
                            : Guasto::Scollegata;
    QMetaObject::invokeMethod(
        this, [this, tipo] { emit guasto(tipo); }, Qt::QueuedConnection);
}

} // namespace comunicazione
