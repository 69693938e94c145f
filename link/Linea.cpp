#include "Linea.h"

#include "ErroriPorta.h"

#include <utility>

namespace comunicazione {

Linea::Linea(Porta& porta, QObject* parent) : QObject(parent), porta_(porta) {
    connect(&porta_, &Porta::datiArrivati, this, &Linea::suDati);
    connect(&porta_, &Porta::guasto, this, &Linea::suGuasto);
}

bool Linea::prendi(DetentoreLinea& detentore, Operazione operazione, const QString& nome) {
    if (detentore_)
        return false;
    detentore_ = &detentore;
    operazione_ = operazione;
    traccia_.inizia(nome);
    return true;
}

void Linea::lascia(const DetentoreLinea& detentore) {
    if (detentore_ != &detentore)
        return;
    detentore_ = nullptr;
    operazione_ = Operazione::Nessuna;
}

void Linea::setDispositivo(const QString& dispositivo) {
    porta_.setDispositivo(dispositivo);
}

QString Linea::dispositivo() const {
    return porta_.dispositivo();
}

EsitoApertura Linea::apri() {
    const EsitoApertura esito = porta_.apri();
    motivo_.clear();
    DiagnosiApertura d = porta_.diagnosi();
    d.esito = esito;
    if (const auto m = messaggioApertura(d))
        motivo_ = QStringLiteral("%1: %2").arg(porta_.dispositivo(), m->testo);
    return esito;
}

DiagnosiApertura Linea::diagnosi() const {
    return porta_.diagnosi();
}

QString Linea::motivoMancataApertura() {
    return std::exchange(motivo_, QString());
}

void Linea::chiudi() {
    porta_.chiudi();
}

bool Linea::isOpen() const {
    return porta_.isOpen();
}

void Linea::scrivi(const QByteArray& dati) {
    porta_.scrivi(dati);
    traccia_.annota(TracciaLinea::Direzione::Inviati, dati);
}

void Linea::suDati() {
    QByteArray dati = porta_.leggiTutto();
    if (dati.isEmpty())
        return;
    traccia_.annota(TracciaLinea::Direzione::Ricevuti, dati);
    if (detentore_)
        detentore_->ricevi(dati);
    traccia_.scrivi(); // once the read has been answered, so that tracing never delays it
}

void Linea::suGuasto(Guasto tipo) {
    // Nobody needs a dead port, and left open it would keep reporting.
    porta_.chiudi();
    if (detentore_)
        detentore_->portaGuasta(tipo);
}

} // namespace comunicazione
