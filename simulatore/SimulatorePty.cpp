#include "SimulatorePty.h"

#include "Periferica.h"
#include "PseudoTerminale.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <utility>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace simulatore {

namespace {

QString erroreDiSistema() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// True while someone holds the other end open. With nobody there the master reports a hang-up,
// and bytes written now would wait in the terminal for whoever opens it next: a real line
// loses them, and so does this one.
bool lineaAperta(int master) {
    pollfd p{master, POLLOUT, 0};
    return ::poll(&p, 1, 0) >= 0 && (p.revents & POLLHUP) == 0;
}

void svuotaVersoPc(int master) {
    ::tcflush(master, TCOFLUSH);
}

} // namespace

struct SimulatorePty::Stato {
    Periferica periferica;
    int master = -1;
    QString percorso;
    QString errore;
    std::unique_ptr<QSocketNotifier> lettura;
    QTimer timerPronto; // the unit's waiting interval between two "A"
    QTimer timerCoda;   // the next write of the reaction in progress
    QList<Invio> coda;
    QTimer timerLatenza;  // the end of the adapter's latency window
    QByteArray inLatenza; // written within the window, not yet on the line
    int ricezioni = 0;    // reads of the PC's bytes, for the damaged echo
};

SimulatorePty::SimulatorePty(QObject* parent) : QObject(parent), s_(std::make_unique<Stato>()) {
    s_->timerCoda.setSingleShot(true);
    s_->timerLatenza.setSingleShot(true);
    for (QTimer* t : {&s_->timerPronto, &s_->timerCoda, &s_->timerLatenza})
        t->setTimerType(Qt::PreciseTimer);
    connect(&s_->timerPronto, &QTimer::timeout, this, &SimulatorePty::attesa);
    connect(&s_->timerCoda, &QTimer::timeout, this, &SimulatorePty::prossimoInvio);
    connect(&s_->timerLatenza, &QTimer::timeout, this, &SimulatorePty::svuotaLatenza);
}

SimulatorePty::~SimulatorePty() {
    chiudi();
}

bool SimulatorePty::avvia(const Opzioni& opzioni) {
    if (s_->master >= 0)
        scollega();
    Periferica nuova(opzioni);
    nuova.setMemoria(s_->periferica.memoria());
    s_->periferica = nuova;
    s_->errore.clear();

    PseudoTerminale pty;
    if (!apriPseudoTerminale(pty)) {
        s_->errore =
            QStringLiteral("Impossibile aprire uno pseudo-terminale: %1").arg(erroreDiSistema());
        return false;
    }
    s_->percorso = pty.percorso;
    s_->master = pty.master;

    s_->lettura = std::make_unique<QSocketNotifier>(pty.master, QSocketNotifier::Read);
    connect(s_->lettura.get(), &QSocketNotifier::activated, this, &SimulatorePty::leggi);
    s_->timerPronto.start(opzioni.intervalloProntoMs);
    return true;
}

QString SimulatorePty::errore() const {
    return s_->errore;
}
bool SimulatorePty::attivo() const {
    return s_->master >= 0;
}
QString SimulatorePty::percorsoDispositivo() const {
    return s_->percorso;
}
QByteArray SimulatorePty::memoria() const {
    return s_->periferica.memoria();
}
bool SimulatorePty::setMemoria(const QByteArray& memoria) {
    return s_->periferica.setMemoria(memoria);
}

QList<ComandoUscita> SimulatorePty::comandiUscita() const {
    return s_->periferica.comandiUscita();
}

QList<int> SimulatorePty::statoUscite() const {
    const auto& u = s_->periferica.statoUscite();
    return QList<int>(u.begin(), u.end());
}

QList<int> SimulatorePty::statoIngressi() const {
    const auto& i = s_->periferica.statoIngressi();
    return QList<int>(i.begin(), i.end());
}

void SimulatorePty::scollega() {
    if (!attivo())
        return;
    chiudi();
    emit scollegato();
}

void SimulatorePty::inviaIngresso(int ingresso, int stato) {
    if (attivo())
        esegui(s_->periferica.ingresso(ingresso, stato));
}

void SimulatorePty::chiudi() {
    s_->timerPronto.stop();
    s_->timerCoda.stop();
    s_->coda.clear();
    s_->timerLatenza.stop();
    s_->inLatenza.clear();
    s_->lettura.reset();
    if (s_->master >= 0)
        ::close(s_->master);
    s_->master = -1;
    s_->periferica.scollega();
}

void SimulatorePty::leggi() {
    QByteArray arrivati;
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(s_->master, buffer, sizeof buffer);
        if (n > 0) {
            arrivati.append(buffer, n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // EIO: the PC has closed its end. The notifier would fire without end, so it rests
            // until the waiting tick finds the line open again.
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                s_->lettura->setEnabled(false);
                svuotaVersoPc(s_->master);
            }
            break;
        }
    }
    if (arrivati.isEmpty())
        return;
    const Opzioni& o = s_->periferica.opzioni();
    if (o.eco) {
        // The cable gives it back before the unit can answer.
        QByteArray eco = arrivati;
        if (o.ecoAlterataOgni > 0 && ++s_->ricezioni % o.ecoAlterataOgni == 0)
            eco[eco.size() / 2] = char(eco.at(eco.size() / 2) ^ 0x10);
        scrivi(eco);
    }
    esegui(s_->periferica.ricevi(arrivati));
}

void SimulatorePty::attesa() {
    if (!attivo())
        return;
    if (!s_->lettura->isEnabled() && lineaAperta(s_->master))
        s_->lettura->setEnabled(true);
    if (s_->coda.isEmpty())
        esegui(s_->periferica.attesa());
}

void SimulatorePty::esegui(const Reazione& r) {
    for (const Evento& e : r.eventi) {
        switch (e.tipo) {
        case Evento::Tipo::Memorizzato:
            emit frameMemorizzato(e.blocco);
            break;
        case Evento::Tipo::Scartato:
            emit frameScartato();
            break;
        case Evento::Tipo::Uscita:
            emit comandoUscitaRicevuto(e.comando.uscita, e.comando.stato);
            break;
        }
    }
    if (r.invii.isEmpty() || !attivo())
        return;
    const bool ferma = s_->coda.isEmpty();
    s_->coda.append(r.invii);
    if (ferma) {
        s_->timerPronto.stop();
        s_->timerCoda.start(s_->coda.first().ritardoMs);
    }
}

void SimulatorePty::prossimoInvio() {
    if (s_->coda.isEmpty())
        return;
    const Invio invio = s_->coda.takeFirst();
    if (invio.azione == Invio::Azione::Scollega) {
        svuotaLatenza(); // what the adapter holds gets out before the cable goes
        scollega();
        return;
    }
    scrivi(invio.dati);
    if (invio.bloccoRisposto >= 0)
        emit frameRisposto(invio.bloccoRisposto);
    if (!attivo())
        return;
    if (!s_->coda.isEmpty())
        s_->timerCoda.start(s_->coda.first().ritardoMs);
    else
        s_->timerPronto.start(s_->periferica.opzioni().intervalloProntoMs);
}

void SimulatorePty::scrivi(const QByteArray& dati) {
    const int latenza = s_->periferica.opzioni().latenzaMs;
    if (latenza <= 0) {
        scriviSullaLinea(dati);
        return;
    }
    s_->inLatenza.append(dati);
    if (!s_->timerLatenza.isActive())
        s_->timerLatenza.start(latenza);
}

void SimulatorePty::svuotaLatenza() {
    s_->timerLatenza.stop();
    if (!s_->inLatenza.isEmpty())
        scriviSullaLinea(std::exchange(s_->inLatenza, QByteArray()));
}

void SimulatorePty::scriviSullaLinea(const QByteArray& dati) {
    if (!lineaAperta(s_->master)) {
        svuotaVersoPc(s_->master);
        emit perduti(int(dati.size()));
        return;
    }
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n =
            ::write(s_->master, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the PC reads nothing and its buffer is full: the rest is lost on the line
        scritti += n;
    }
}

} // namespace simulatore
