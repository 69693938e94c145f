#include "Linea.h"

#include "ErroriPorta.h"

#include <algorithm>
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
    ecoAnnotato_ = false;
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
    inviato_ = dati;
    ecoVisto_ = 0;
}

QByteArray Linea::senzaEco(const QByteArray& dati) {
    if (ecoVisto_ >= inviato_.size())
        return dati;
    // Every answer of the unit begins with a byte other than the letter of the frame it
    // answers, so the first byte that differs from the echo tells them apart.
    const qsizetype confronto = std::min(dati.size(), inviato_.size() - ecoVisto_);
    qsizetype uguali = 0;
    while (uguali < confronto && dati.at(uguali) == inviato_.at(ecoVisto_ + uguali))
        ++uguali;
    if (uguali < confronto) {
        ecoVisto_ = inviato_.size(); // no echo: nothing of this write will be looked for again
        return dati;
    }
    ecoVisto_ += uguali;
    if (ecoVisto_ == inviato_.size() && !ecoAnnotato_) {
        ecoAnnotato_ = true;
        traccia_.nota(QStringLiteral("il cavo restituisce i byte inviati: l'eco è ignorata"));
    }
    return dati.mid(uguali);
}

void Linea::suDati() {
    QByteArray dati = porta_.leggiTutto();
    if (dati.isEmpty())
        return;
    traccia_.annota(TracciaLinea::Direzione::Ricevuti, dati);
    dati = senzaEco(dati);
    if (detentore_ && !dati.isEmpty())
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
