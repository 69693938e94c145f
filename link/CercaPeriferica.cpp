/*
 * Opens the given devices together and listens until one shows two reads of ready characters far
 * enough apart, or the timer expires. Both endings go through termina, which closes the ports,
 * empties the list and emits the result. The list doubles as the state: a search is running
 * exactly while it holds a port.
 */
#include "CercaPeriferica.h"

#include "Pacchetti.h"
#include "Porta.h"
#include "Temporizzatore.h"

#include <QElapsedTimer>

#include <algorithm>

namespace comunicazione {

struct CercaPeriferica::Ascolto {
    std::unique_ptr<Porta> porta;
    qint64 ultimaA = -1; // when the last read of "A"s came; -1 before the first
    bool chiacchiera = false;
};

namespace {

bool soloPronto(const QByteArray& dati) {
    return !dati.isEmpty() &&
           std::all_of(dati.begin(), dati.end(), [](char c) { return c == kPronto; });
}

} // namespace

CercaPeriferica::CercaPeriferica(CreaPorta crea, Temporizzatore& timer, QObject* parent,
                                 Orologio orologio)
    : QObject(parent), crea_(std::move(crea)), timer_(timer), orologio_(std::move(orologio)) {
    if (!orologio_) {
        auto inizio = std::make_shared<QElapsedTimer>();
        inizio->start();
        orologio_ = [inizio] { return inizio->elapsed(); };
    }
    // The timer belongs to the caller, so an expiry outside a search is ignored.
    connect(&timer_, &Temporizzatore::scaduto, this, [this] {
        if (inCorso())
            termina({});
    });
}

CercaPeriferica::~CercaPeriferica() {
    for (const auto& a : porte_)
        a->porta->chiudi();
}

void CercaPeriferica::avvia(const QStringList& dispositivi) {
    if (inCorso())
        return;
    nonRiconosciute_.clear();
    for (const QString& d : dispositivi) {
        auto ascolto = std::make_unique<Ascolto>();
        ascolto->porta = crea_();
        ascolto->porta->setDispositivo(d);
        if (ascolto->porta->apri() != EsitoApertura::Aperta)
            continue;
        ascolta(*ascolto);
        porte_.push_back(std::move(ascolto));
    }
    if (porte_.empty()) {
        emit finita({});
        return;
    }
    timer_.setIntervallo(kAttesa);
    timer_.avvia();
}

// The handler keeps a reference to the Ascolto, which stays valid when porte_ grows because each
// one is a separate heap object.
void CercaPeriferica::ascolta(Ascolto& a) {
    connect(a.porta.get(), &Porta::datiArrivati, this, [this, &a] {
        const QByteArray dati = a.porta->leggiTutto();
        if (!inCorso() || a.chiacchiera || dati.isEmpty())
            return;
        if (!soloPronto(dati)) {
            a.chiacchiera = true;
            nonRiconosciute_.append(a.porta->dispositivo());
            return;
        }
        const qint64 ora = orologio_();
        // The reference moves with every read: with reads at 0, 30 and 75 ms, the second is too
        // close (30), but the third passes, as 75 - 30 = 45.
        const bool alPasso = a.ultimaA >= 0 && ora - a.ultimaA >= kIntervalloMinimo;
        a.ultimaA = ora;
        // This call destroys the Ascolto, so nothing may use `a` after it.
        if (alPasso)
            termina(a.porta->dispositivo());
    });
}

void CercaPeriferica::termina(const QString& trovato) {
    timer_.ferma();
    // The ports go after this event: the one that answered is still delivering it.
    for (auto& a : porte_) {
        a->porta->chiudi();
        a->porta.release()->deleteLater();
    }
    porte_.clear();
    // Emitted last, with the list already empty, so that a slot can start a new search.
    emit finita(trovato);
}

} // namespace comunicazione
