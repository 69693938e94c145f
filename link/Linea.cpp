#include "Linea.h"

#include "ErroriPorta.h"
#include "Pacchetti.h"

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
    cavoConEco_ = false;
    attesaEco_ = false;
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
    ecoAlterata_ = false;
    attesaEco_ = !dati.isEmpty();
}

QByteArray Linea::senzaEco(const QByteArray& dati) {
    qsizetype i = 0;
    QByteArray prima; // the unit's ready characters ahead of the echo
    while (attesaEco_ && i < dati.size()) {
        const char byte = dati.at(i);
        if (ecoVisto_ == 0 && byte == kPronto && inviato_.front() != kPronto) {
            prima.append(byte);
            ++i;
            continue;
        }
        // Until a cable has shown its echo, what follows a write is its echo only when it
        // begins with the frame's letter: no answer of the unit begins with the letter of the
        // frame it answers.
        if (ecoVisto_ == 0 && !cavoConEco_ && byte != inviato_.front()) {
            attesaEco_ = false;
            break;
        }
        const qsizetype parte = std::min(dati.size() - i, inviato_.size() - ecoVisto_);
        if (dati.mid(i, parte) != inviato_.mid(ecoVisto_, parte))
            ecoAlterata_ = true;
        ecoVisto_ += parte;
        i += parte;
        if (ecoVisto_ == inviato_.size())
            fineEco();
    }
    return i == 0 ? dati : prima + dati.mid(i);
}

void Linea::fineEco() {
    attesaEco_ = false;
    if (ecoAlterata_) {
        traccia_.nota(QStringLiteral("eco alterata: %1 byte scartati come disturbo della linea")
                          .arg(inviato_.size()));
        return;
    }
    if (!cavoConEco_)
        traccia_.nota(QStringLiteral("il cavo restituisce i byte inviati: l'eco è ignorata"));
    cavoConEco_ = true;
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
