/*
 * Plays the unit's side of a serial line on a pseudo-terminal and times how soon the program at
 * the other end answers an "A". avvia() opens the pair and starts a thread in esegui(), which
 * waits in attendi(), takes in bytes through leggi() and sends what is due through scrivi(). In
 * Modo::Periferica the simulated peripheral's reactions pass through a timed queue; in Modo::Eco a
 * new "A" follows each answer or a long silence. Callers reach the running thread only through two
 * atomics and the mutex-guarded list of figures.
 */
#include "UnitaCronometrata.h"

#include "Periferica.h"
#include "PseudoTerminale.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace bench {

namespace {

using Orologio = std::chrono::steady_clock;

// Quick pauses: the figure is the PC's reaction, and many blocks make its percentiles.
simulatore::Opzioni opzioniRapide() {
    simulatore::Opzioni o;
    o.pausaMs = 2;
    // esegui() uses this figure twice: as the gap between calls to periferica.attesa() and, in
    // Modo::Eco, as the silence after which another "A" goes out.
    o.intervalloProntoMs = 30;
    return o;
}

constexpr auto kPassoMassimo = std::chrono::milliseconds(10); // how soon a stop is seen

} // namespace

struct UnitaCronometrata::Stato {
    std::atomic<Modo> modo{Modo::Eco};
    int master = -1;
    QString percorso;
    std::thread filo;
    std::atomic<bool> fermo{false};
    mutable std::mutex mutex;
    std::vector<double> reazioni;

    // From here down the fields belong to the thread in esegui() alone, so they take no lock.
    simulatore::Periferica periferica{opzioniRapide()};
    std::deque<simulatore::Invio> coda;
    Orologio::time_point prossimoInvio;
    Orologio::time_point prossimoPronto;
    Orologio::time_point partenzaPronto;
    bool attesaRisposta = false;

    void esegui();
    // Waits up to `fino` for bytes; true when the PC holds its end open.
    bool attendi(Orologio::time_point fino);
    void leggi();
    void scrivi(const QByteArray& dati);
    void accoda(const simulatore::Reazione& r);
    void lineaChiusa();
};

bool UnitaCronometrata::Stato::attendi(Orologio::time_point fino) {
    const auto ora = Orologio::now();
    // A deadline already past gives zero and one 30 ms away gives 10, so the caller must check the
    // clock again on return.
    const auto attesa =
        std::clamp<Orologio::duration>(fino - ora, Orologio::duration::zero(), kPassoMassimo);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(attesa).count();
    const timespec t{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    pollfd p{master, POLLIN, 0};
    if (::ppoll(&p, 1, &t, nullptr) < 0)
        return true;
    // Bytes are read before the hang-up is looked at, so the last ones sent before a close still
    // count.
    if (p.revents & POLLIN)
        leggi();
    return (p.revents & POLLHUP) == 0;
}

void UnitaCronometrata::Stato::leggi() {
    // Taken before reading, so the time spent copying and handling the bytes stays out of the
    // figure.
    const auto arrivo = Orologio::now();
    QByteArray arrivati;
    char buffer[512];
    // Ends on zero or an error other than EINTR, so it relies on read() not blocking once the line
    // is empty.
    for (;;) {
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0)
            arrivati.append(buffer, n);
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    if (arrivati.isEmpty())
        return;
    if (attesaRisposta) {
        attesaRisposta = false;
        const double us =
            std::chrono::duration<double, std::micro>(arrivo - partenzaPronto).count();
        const std::lock_guard<std::mutex> lock(mutex);
        reazioni.push_back(us);
    }
    if (modo == Modo::Periferica)
        accoda(periferica.ricevi(arrivati));
}

void UnitaCronometrata::Stato::scrivi(const QByteArray& dati) {
    if (dati == QByteArrayLiteral("A")) {
        // The clock starts before the write, so the figure includes the time write() takes.
        partenzaPronto = Orologio::now();
        attesaRisposta = true;
    }
    qsizetype scritti = 0;
    while (scritti < dati.size()) {
        const ssize_t n =
            ::write(master, dati.constData() + scritti, size_t(dati.size() - scritti));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        scritti += n;
    }
}

void UnitaCronometrata::Stato::accoda(const simulatore::Reazione& r) {
    const bool vuota = coda.empty();
    coda.insert(coda.end(), r.invii.begin(), r.invii.end());
    // Only an empty queue arms the timer; otherwise the front entry's wait is already running and
    // would start over. Delays of 2 and 2 ms send at about 2 and 4.
    if (vuota && !coda.empty())
        prossimoInvio = Orologio::now() + std::chrono::milliseconds(coda.front().ritardoMs);
}

// The PC has closed the port: what was on its way is lost, and the unit starts over.
void UnitaCronometrata::Stato::lineaChiusa() {
    coda.clear();
    attesaRisposta = false;
    ::tcflush(master, TCOFLUSH);
    // A hung-up line makes ppoll() return at once, so this pause keeps the loop from spinning
    // until the port reopens.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    prossimoPronto = Orologio::now();
}

void UnitaCronometrata::Stato::esegui() {
    const auto intervallo = std::chrono::milliseconds(periferica.opzioni().intervalloProntoMs);
    prossimoPronto = Orologio::now();
    while (!fermo) {
        const auto scadenza = modo == Modo::Eco
                                  ? (attesaRisposta ? partenzaPronto + intervallo : Orologio::now())
                              : coda.empty() ? prossimoPronto
                                             : prossimoInvio;
        if (!attendi(scadenza)) {
            lineaChiusa();
            continue;
        }
        const auto ora = Orologio::now();
        if (modo == Modo::Eco) {
            // One "A" at a time: the next once the answer came, or a long silence passed.
            if (!attesaRisposta || ora - partenzaPronto > intervallo) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                scrivi(QByteArrayLiteral("A"));
            }
            continue;
        }
        if (!coda.empty() && ora >= prossimoInvio) {
            const simulatore::Invio invio = coda.front();
            coda.pop_front();
            // An entry with another action sends nothing, yet its delay still holds back those
            // behind it.
            if (invio.azione == simulatore::Invio::Azione::Scrivi)
                scrivi(invio.dati);
            if (!coda.empty())
                prossimoInvio = ora + std::chrono::milliseconds(coda.front().ritardoMs);
            else
                prossimoPronto = ora + intervallo;
        } else if (coda.empty() && ora >= prossimoPronto) {
            accoda(periferica.attesa());
            prossimoPronto = ora + intervallo;
        }
    }
}

UnitaCronometrata::UnitaCronometrata(Modo modo) : s_(std::make_unique<Stato>()) {
    s_->modo = modo;
}

UnitaCronometrata::~UnitaCronometrata() {
    // Stop, join, then close: the thread uses master until it ends.
    s_->fermo = true;
    if (s_->filo.joinable())
        s_->filo.join();
    if (s_->master >= 0)
        ::close(s_->master);
}

bool UnitaCronometrata::avvia() {
    simulatore::PseudoTerminale pty;
    if (!simulatore::apriPseudoTerminale(pty))
        return false;
    s_->percorso = pty.percorso;
    s_->master = pty.master;
    s_->filo = std::thread([this] { s_->esegui(); });
    return true;
}

QString UnitaCronometrata::percorsoDispositivo() const {
    return s_->percorso;
}

void UnitaCronometrata::setModo(Modo modo) {
    s_->modo = modo;
}

// An "A" still waiting for its answer adds its figure after the list is emptied.
void UnitaCronometrata::azzera() {
    const std::lock_guard<std::mutex> lock(s_->mutex);
    s_->reazioni.clear();
}

std::vector<double> UnitaCronometrata::reazioniUs() const {
    const std::lock_guard<std::mutex> lock(s_->mutex);
    return s_->reazioni;
}

} // namespace bench
