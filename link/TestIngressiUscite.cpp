#include "TestIngressiUscite.h"

#include "Dispositivo.h"
#include "MessaggiTrasferimento.h"
#include "Pacchetti.h"
#include "RegistroStati.h"

namespace comunicazione {

namespace {

constexpr int kStatoAttivo = 1; // an input report's state byte for an active input

bool indiceValido(int Index, int quanti) {
    return Index >= 0 && Index < quanti;
}

int byteA(const QByteArray& dati, qsizetype posizione) {
    return static_cast<unsigned char>(dati.at(posizione - 1));
}

} // namespace

TestIngressiUscite::TestIngressiUscite(Linea& linea, editor::Domande& domande, QObject* parent)
    : QObject(parent), linea_(&linea), domande_(domande) {}

TestIngressiUscite::~TestIngressiUscite() {
    termina();
}

bool TestIngressiUscite::avvia() {
    if (!linea_ || (!attivo_ && !linea_->prendi(*this, Operazione::Test,
                                                QStringLiteral("Test ingressi uscite"))))
        return false; // a transfer holds the line; the test must not take it over
    attivo_ = true;
    abilitato_.fill(false);
    spuntato_.fill(false);
    comandoUscita_.clear();
    bufferRicezione_.clear();
    cambiaStato(Stato::NessunComando, "avvio del test");
    return apriPorta();
}

bool TestIngressiUscite::riprova() {
    if (!attivo_ || !linea_ || collegata_)
        return collegata_;
    bufferRicezione_.clear(); // a report begun before the failure can no longer be finished
    return apriPorta();
}

bool TestIngressiUscite::apriPorta() {
    if (!linea_->isOpen() && dispositivo_)
        linea_->setDispositivo(dispositivo_());
    if (!linea_->isOpen() && linea_->apri() != EsitoApertura::Aperta) {
        setCollegata(false);
        domande_.chiedi(messaggioPortaInaccessibile());
        return false;
    }
    setCollegata(true);
    return true;
}

void TestIngressiUscite::cambiaStato(Stato stato, const char* motivo) {
    if (stato != stato_)
        qCDebug(lcMotore).noquote() << QStringLiteral("test: stato %1 -> %2 (%3)")
                                           .arg(int(stato_))
                                           .arg(int(stato))
                                           .arg(QString::fromUtf8(motivo));
    stato_ = stato;
}

void TestIngressiUscite::setCollegata(bool collegata) {
    const bool cambia = collegata != collegata_;
    collegata_ = collegata;
    if (cambia)
        emit collegamentoCambiato(collegata);
}

void TestIngressiUscite::termina() {
    if (!attivo_)
        return;
    attivo_ = false;
    collegata_ = false;
    cambiaStato(Stato::NessunComando, "fine del test");
    bufferRicezione_.clear();
    if (!linea_)
        return;
    linea_->lascia(*this);
    linea_->chiudi();
}

void TestIngressiUscite::comandaUscita(int Index, bool accendi) {
    if (!indiceValido(Index, kUscite))
        return;
    comandoUscita_ = accendi ? AttivaUscita(Index) : DisattivaUscita(Index);
    cambiaStato(Stato::ComandoInAttesa, "comando di uscita in attesa");
}

bool TestIngressiUscite::ingressoAbilitato(int Index) const {
    return indiceValido(Index, kIngressi) && abilitato_[static_cast<size_t>(Index)];
}

bool TestIngressiUscite::ingressoSpuntato(int Index) const {
    return indiceValido(Index, kIngressi) && spuntato_[static_cast<size_t>(Index)];
}

void TestIngressiUscite::ricevi(const QByteArray& dati) {
    QByteArray resto = dati;
    // The bytes behind an "A" or a report that came in the same read are a read of their own.
    while (!resto.isEmpty() && attivo_ && linea_) {
        QByteArray dopo = passo(resto);
        if (dopo.size() >= resto.size())
            break;
        resto = std::move(dopo);
    }
}

QByteArray TestIngressiUscite::passo(const QByteArray& dati) {
    if (stato_ == Stato::NessunComando)
        return raccogliRapporto(dati);
    // Only an "A" at the head lets the command go; a read with another head is dropped whole,
    // input reports included.
    if (dati.front() != kPronto)
        return {};
    cambiaStato(Stato::NessunComando, "\"A\": comando di uscita inviato");
    linea_->scrivi(comandoUscita_);
    return dati.mid(1);
}

QByteArray TestIngressiUscite::raccogliRapporto(const QByteArray& dati) {
    bufferRicezione_.append(dati);
    const qsizetype inizio = bufferRicezione_.indexOf(kLetteraIngresso);
    if (inizio < 0) {
        // Bytes without an "I" can never become part of a report: keeping them would only let
        // the buffer grow with every "A" of an idle unit for as long as the window is open.
        bufferRicezione_.clear();
        return {};
    }
    bufferRicezione_.remove(0, inizio);
    if (bufferRicezione_.size() < kLunghezzaRapporto)
        return {};
    const QByteArray PacchettoR = bufferRicezione_.left(4);
    QByteArray resto = bufferRicezione_.mid(kLunghezzaRapporto);
    bufferRicezione_.clear();
    AggiornaStatoIngressi(PacchettoR);
    return resto;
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

void TestIngressiUscite::portaGuasta(Guasto tipo) {
    // The line has closed the port already. The test stays on, so that the window can still
    // be used, retried and closed; the user hears of it once, not at every click.
    bufferRicezione_.clear();
    if (!collegata_)
        return;
    setCollegata(false);
    domande_.chiedi(tipo == Guasto::AltroLettore
                        ? messaggioAltroLettore(percorsoCompleto(linea_->dispositivo()))
                        : messaggioPortaInaccessibile());
}

} // namespace comunicazione
