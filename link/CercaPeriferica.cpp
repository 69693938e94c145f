#include "CercaPeriferica.h"

#include "Pacchetti.h"
#include "Porta.h"
#include "Temporizzatore.h"

namespace comunicazione {

CercaPeriferica::CercaPeriferica(CreaPorta crea, Temporizzatore& timer, QObject* parent)
    : QObject(parent), crea_(std::move(crea)), timer_(timer) {
    connect(&timer_, &Temporizzatore::scaduto, this, [this] {
        if (inCorso())
            termina({});
    });
}

CercaPeriferica::~CercaPeriferica() {
    for (const auto& p : porte_)
        p->chiudi();
}

void CercaPeriferica::avvia(const QStringList& dispositivi) {
    if (inCorso())
        return;
    for (const QString& d : dispositivi) {
        std::unique_ptr<Porta> porta = crea_();
        porta->setDispositivo(d);
        if (porta->apri() != EsitoApertura::Aperta)
            continue;
        ascolta(*porta);
        porte_.push_back(std::move(porta));
    }
    if (porte_.empty()) {
        emit finita({});
        return;
    }
    timer_.setIntervallo(kAttesa);
    timer_.avvia();
}

void CercaPeriferica::ascolta(Porta& porta) {
    connect(&porta, &Porta::datiArrivati, this, [this, &porta] {
        if (inCorso() && porta.leggiTutto().contains(kPronto))
            termina(porta.dispositivo());
    });
}

void CercaPeriferica::termina(const QString& trovato) {
    timer_.ferma();
    // The ports go after this event: the one that answered is still delivering it.
    for (auto& p : porte_) {
        p->chiudi();
        p.release()->deleteLater();
    }
    porte_.clear();
    emit finita(trovato);
}

} // namespace comunicazione
