#include "TestIngressiUscite.h"

#include "MessaggiTrasferimento.h"
#include "MotoreTrasferimento.h"
#include "Pacchetti.h"
#include "Porta.h"

namespace link {

namespace {

// statoComunicazione during the test.
constexpr int kNessunComando = 0;   // reports are gathered
constexpr int kComandoInAttesa = 2; // comandoUscita goes out at the unit's next "A"

constexpr int kStatoAttivo = 1; // an input report's state byte for an active input

bool indiceValido(int Index, int quanti) {
    return Index >= 0 && Index < quanti;
}

int byteA(const QByteArray& dati, qsizetype posizione) {
    return static_cast<unsigned char>(dati.at(posizione - 1));
}

} // namespace

TestIngressiUscite::TestIngressiUscite(MotoreTrasferimento& motore, editor::Domande& domande,
                                       QObject* parent)
    : QObject(parent), motore_(&motore), domande_(domande) {}

TestIngressiUscite::~TestIngressiUscite() {
    termina();
}

bool TestIngressiUscite::avvia() {
    if (!motore_ || motore_->inCorso())
        return false; // a transfer holds the line; the test must not take it over
    abilitato_.fill(false);
    spuntato_.fill(false);
    comandoUscita_.clear();
    motore_->setStatoComunicazione(kNessunComando);
    motore_->setTipoOperazione(kTest);
    motore_->setRicevitoreTest(this);
    Porta& porta = motore_->porta();
    if (!porta.isOpen() && porta.apri() != EsitoApertura::Aperta) {
        domande_.chiedi(messaggioPortaInaccessibile());
        return false;
    }
    return true;
}

void TestIngressiUscite::termina() {
    if (!motore_ || motore_->tipoOperazione() != kTest)
        return;
    motore_->setTipoOperazione(kNessuna);
    motore_->setRicevitoreTest(nullptr);
    motore_->porta().chiudi();
}

void TestIngressiUscite::comandaUscita(int Index, bool accendi) {
    if (!motore_ || !indiceValido(Index, kUscite))
        return;
    comandoUscita_ = accendi ? AttivaUscita(Index) : DisattivaUscita(Index);
    motore_->setStatoComunicazione(kComandoInAttesa);
}

bool TestIngressiUscite::comandoInAttesa() const {
    return motore_ && motore_->statoComunicazione() == kComandoInAttesa;
}

bool TestIngressiUscite::ingressoAbilitato(int Index) const {
    return indiceValido(Index, kIngressi) && abilitato_[static_cast<size_t>(Index)];
}

bool TestIngressiUscite::ingressoSpuntato(int Index) const {
    return indiceValido(Index, kIngressi) && spuntato_[static_cast<size_t>(Index)];
}

void TestIngressiUscite::ricevi(const QByteArray& dati) {
    if (!motore_ || dati.isEmpty())
        return;
    if (motore_->statoComunicazione() == kComandoInAttesa) {
        // Only an "A" at the head lets the command go; the rest of the chunk, and any chunk
        // with another head, is dropped, input reports included.
        if (dati.at(0) == kPronto) {
            motore_->setStatoComunicazione(kNessunComando);
            motore_->porta().scrivi(comandoUscita_);
        }
        return;
    }
    if (motore_->statoComunicazione() == kNessunComando)
        raccogliRapporto(dati);
}

void TestIngressiUscite::raccogliRapporto(const QByteArray& dati) {
    QByteArray& bufferRicezione = motore_->bufferRicezione();
    bufferRicezione.append(dati);
    const qsizetype inizio = bufferRicezione.indexOf(kLetteraIngresso);
    if (inizio < 0) {
        // Bytes without an "I" can never become part of a report: keeping them would only let
        // the buffer grow with every "A" of an idle unit for as long as the window is open.
        bufferRicezione.clear();
        return;
    }
    bufferRicezione.remove(0, inizio);
    if (bufferRicezione.size() < kLunghezzaRapporto)
        return;
    const QByteArray PacchettoR = bufferRicezione.left(4);
    bufferRicezione.clear(); // whatever followed the report in the same chunk goes too
    AggiornaStatoIngressi(PacchettoR);
}

void TestIngressiUscite::AggiornaStatoIngressi(const QByteArray& PacchettoR) {
    if (PacchettoR.size() < 3)
        return;
    const int Index = byteA(PacchettoR, 2) - 1;
    if (!indiceValido(Index, kIngressi))
        return; // names no box: nothing to show and no output to command
    const auto i = static_cast<size_t>(Index);
    const bool spunta = byteA(PacchettoR, 3) == kStatoAttivo;
    const bool abilitare = !abilitato_[i];
    const bool cambia = spuntato_[i] != spunta;
    abilitato_[i] = true;
    spuntato_[i] = spunta;
    if (cambia)
        suCambioIngresso(Index);
    if (abilitare || cambia)
        emit ingressoCambiato(Index);
}

void TestIngressiUscite::suCambioIngresso(int Index) {
    comandaUscita(Index, spuntato_[static_cast<size_t>(Index)]);
}

void TestIngressiUscite::portaGuasta() {
    // The engine has closed the port already. The test stays on, so that the window can still
    // be used and closed; a report begun before the failure can no longer be finished.
    if (motore_)
        motore_->bufferRicezione().clear();
}

} // namespace link
