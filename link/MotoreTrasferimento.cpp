#include "MotoreTrasferimento.h"

#include "IndicatoreAvanzamento.h"
#include "MessaggiTrasferimento.h"
#include "Pacchetti.h"
#include "Porta.h"
#include "RicevitoreTest.h"
#include "Temporizzatore.h"

namespace link {

namespace {

// States of statoComunicazione during a run.
constexpr int kStatoPronto = 0;     // waiting for the unit's next "A"
constexpr int kStatoAvvio = 1;      // the unit has not yet sent its first "A"
constexpr int kStatoRisposta = 2;   // a frame is out, its answer is awaited
constexpr int kStatoRaccolta = 3;   // a data frame is being gathered
constexpr int kStatoCompletato = 4; // the run went well; the window is about to close

constexpr int kColoreProgrammazione = 0x0000FF; // red
constexpr int kColoreLettura = 0x008000;        // green

bool bloccoValido(int count_) {
    return count_ >= 1 && count_ <= image::kNumeroBlocchi;
}

int quotaBlocco(int count_) {
    return image::blocco(count_).lunghezza * 100 / image::kDimensioneImmagine;
}

} // namespace

MotoreTrasferimento::MotoreTrasferimento(Porta& porta, Temporizzatore& timer1,
                                         Temporizzatore& timer2, IndicatoreAvanzamento& statoFrm,
                                         editor::Domande& domande,
                                         CostruisciImmagine costruisciImmagine,
                                         RipristinaImmagine AggiornaCampi, QObject* parent)
    : QObject(parent), porta_(porta), timer1_(timer1), timer2_(timer2), statoFrm_(statoFrm),
      domande_(domande), costruisciImmagine_(std::move(costruisciImmagine)),
      AggiornaCampi_(std::move(AggiornaCampi)) {
    connect(&porta_, &Porta::datiArrivati, this, &MotoreTrasferimento::OnComm);
    connect(&porta_, &Porta::guasto, this, &MotoreTrasferimento::suGuastoPorta);
    connect(&timer1_, &Temporizzatore::scaduto, this, &MotoreTrasferimento::Timer1);
    connect(&timer2_, &Temporizzatore::scaduto, this, &MotoreTrasferimento::Timer2);
    timer1_.setIntervallo(kTempoUnita);
    timer2_.setIntervallo(kTempoRisposta);
}

bool MotoreTrasferimento::inCorso() const {
    return tipoOperazione_ == kProgrammazione || tipoOperazione_ == kLettura;
}

void MotoreTrasferimento::Programma() {
    avviaCorsa(kProgrammazione);
}

void MotoreTrasferimento::Leggi() {
    avviaCorsa(kLettura);
}

void MotoreTrasferimento::avviaCorsa(int tipo) {
    if (inCorso() || tipoOperazione_ == kTest)
        return; // the main window is disabled meanwhile; a second start would tangle the runs
    statoComunicazione_ = kStatoAvvio;
    tipoOperazione_ = tipo;
    statoFrm_.mostra();
    statoFrm_.setTesto(QStringLiteral("ATTENDERE..."));
    if (tipo == kProgrammazione) {
        ImmagineMemoria_ = costruisciImmagine_ ? costruisciImmagine_() : image::ImmagineMemoria();
    } else {
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            ImmagineMemoria_[n] = QByteArray(image::blocco(n).lunghezza, '\0');
    }
    apriPorta();
}

void MotoreTrasferimento::apriPorta() {
    if (!porta_.isOpen() && porta_.apri() != EsitoApertura::Aperta) {
        terminaCorsa();
        domande_.chiedi(messaggioPortaInaccessibile());
        statoFrm_.chiudi();
        emit corsaTerminata(false);
        return;
    }
    timer1_.setIntervallo(kTempoUnita);
    timer1_.avvia();
}

void MotoreTrasferimento::OnComm() {
    const QByteArray dati = porta_.leggiTutto();
    if (dati.isEmpty() || inChiusura_)
        return;
    const auto testa = static_cast<unsigned char>(dati[0]);
    if (statoComunicazione_ == kStatoAvvio && inCorso()) {
        if (testa == kPronto)
            primaRisposta();
    } else if (tipoOperazione_ == kTest) {
        if (ricevitoreTest_)
            ricevitoreTest_->ricevi(dati);
    } else if (tipoOperazione_ == kLettura) {
        passiLettura(dati, testa);
    } else if (tipoOperazione_ == kProgrammazione) {
        passiProgrammazione(testa);
    }
}

void MotoreTrasferimento::primaRisposta() {
    timer1_.setIntervallo(kTempoUnita);
    timer1_.avvia();
    statoComunicazione_ = kStatoPronto;
    bloccoCorrente_ = 0;
    contatoreErrori_ = 0;
    const bool programmazione = tipoOperazione_ == kProgrammazione;
    statoFrm_.setTesto(programmazione ? QStringLiteral("PROGRAMMAZIONE IN CORSO...")
                                      : QStringLiteral("LETTURA DATI IN CORSO..."));
    const int colore = programmazione ? kColoreProgrammazione : kColoreLettura;
    statoFrm_.setColoreRiempimento(colore);
    statoFrm_.setColoreTesto(colore);
    statoFrm_.mostraPercentuale(true);
    statoFrm_.abilitaAnnulla(false);
}

void MotoreTrasferimento::passiProgrammazione(unsigned char testa) {
    if (statoComunicazione_ == kStatoPronto && testa == kPronto) {
        statoComunicazione_ = kStatoRisposta;
        if (++bloccoCorrente_ > image::kNumeroBlocchi) {
            FineComunicazione(QStringLiteral("PROGRAMMAZIONE"));
            return;
        }
        InviaPPacchetto(bloccoCorrente_);
        timer1_.avvia();
        timer2_.avvia();
    } else if (statoComunicazione_ == kStatoRisposta && testa == kConfermaScrittura) {
        AggiornaIndicatore(bloccoCorrente_);
        fermaTimer();
        statoComunicazione_ = kStatoPronto;
        contatoreErrori_ = 0;
        timer1_.avvia();
        timer2_.avvia();
    }
}

void MotoreTrasferimento::passiLettura(const QByteArray& dati, unsigned char testa) {
    if (statoComunicazione_ == kStatoPronto) {
        if (testa != kPronto)
            return;
        statoComunicazione_ = kStatoRisposta;
        if (++bloccoCorrente_ > image::kNumeroBlocchi) {
            FineComunicazione(QStringLiteral("LETTURA DATI"));
            return;
        }
        timer1_.avvia();
        bufferRicezione_.clear();
        InviaLPacchetto(bloccoCorrente_);
        timer2_.avvia();
    } else if (statoComunicazione_ == kStatoRisposta) {
        const qsizetype inizio = dati.indexOf(kLetteraScrittura);
        if (inizio < 0)
            return;
        bufferRicezione_ = dati.mid(inizio);
        statoComunicazione_ = kStatoRaccolta;
        verificaCompletezza();
    } else if (statoComunicazione_ == kStatoRaccolta) {
        bufferRicezione_.append(dati);
        verificaCompletezza();
    }
}

void MotoreTrasferimento::verificaCompletezza() {
    if (!PacchettoTotale(bufferRicezione_))
        return;
    if (!contenutoDati(bufferRicezione_)) {
        // Too short to hold an address: not an answer. The request stays unanswered, so
        // Timer2 counts it as a missing one unless a proper frame follows.
        bufferRicezione_.clear();
        statoComunicazione_ = kStatoRisposta;
        return;
    }
    statoComunicazione_ = kStatoPronto;
    fermaTimer();
    if (ElaboraPacchetto(bufferRicezione_))
        timer1_.avvia();
}

bool MotoreTrasferimento::ElaboraPacchetto(const QByteArray& pacchetto) {
    if (VerificaCK(pacchetto)) {
        contatoreErrori_ = 0;
        statoComunicazione_ = kStatoPronto;
        if (const auto contenuto = contenutoDati(pacchetto);
            contenuto && bloccoValido(bloccoCorrente_))
            ImmagineMemoria_[bloccoCorrente_] = *contenuto;
        AggiornaIndicatore(bloccoCorrente_);
        return true;
    }
    if (++contatoreErrori_ >= kTentativi) {
        interrompi(messaggioErrorePeriferica());
        return false;
    }
    --bloccoCorrente_;
    statoComunicazione_ = kStatoPronto;
    return true;
}

void MotoreTrasferimento::AggiornaIndicatore(int count_) {
    if (!bloccoValido(count_))
        return;
    statoFrm_.setPercentuale(statoFrm_.percentuale() + quotaBlocco(count_));
    if (statoFrm_.percentuale() >= 50)
        statoFrm_.setColoreTesto(statoFrm_.coloreSfondo());
}

void MotoreTrasferimento::FineComunicazione(const QString& Messaggio) {
    // The port closes and the watchdogs stop before the bar is drawn, so that nothing from
    // the line or from Timer2 can reach this run while it is being wound up.
    inChiusura_ = true;
    fermaTimer();
    porta_.chiudi();
    statoComunicazione_ = kStatoCompletato;
    for (int p = statoFrm_.percentuale(); p < 100; ++p) {
        statoFrm_.setPercentuale(p + 1);
        statoFrm_.ridisegna();
    }
    timer1_.setIntervallo(kTempoChiusura);
    timer1_.avvia();
    statoFrm_.setTesto(Messaggio + QStringLiteral(" TERMINATA."));
    if (tipoOperazione_ == kLettura && AggiornaCampi_)
        AggiornaCampi_(ImmagineMemoria_);
    inChiusura_ = false;
}

void MotoreTrasferimento::Timer1() {
    if (!inCorso() || inChiusura_)
        return;
    fermaTimer();
    if (statoComunicazione_ == kStatoCompletato) {
        terminaCorsa();
        statoFrm_.chiudi();
        emit corsaTerminata(true);
        return;
    }
    interrompi(messaggioNessunaPeriferica());
}

void MotoreTrasferimento::Timer2() {
    if (!inCorso() || inChiusura_ || statoComunicazione_ == kStatoCompletato)
        return;
    fermaTimer();
    if (statoComunicazione_ == kStatoRisposta) {
        if (++contatoreErrori_ >= kTentativi) {
            interrompi(messaggioNessunaPeriferica());
            return;
        }
        --bloccoCorrente_;
        statoComunicazione_ = kStatoPronto;
    }
    timer1_.avvia();
}

void MotoreTrasferimento::Annulla() {
    if (!inCorso() || statoComunicazione_ != kStatoAvvio)
        return;
    fermaTimer();
    porta_.chiudi();
    terminaCorsa();
    statoFrm_.chiudi();
    emit corsaTerminata(false);
}

void MotoreTrasferimento::suGuastoPorta() {
    if (inCorso() && statoComunicazione_ != kStatoCompletato) {
        interrompi(messaggioNessunaPeriferica());
        return;
    }
    // Outside a run a dead port is of no use either, and left open it would keep reporting.
    porta_.chiudi();
    if (tipoOperazione_ == kTest && ricevitoreTest_)
        ricevitoreTest_->portaGuasta();
}

void MotoreTrasferimento::InviaPPacchetto(int count_) {
    porta_.scrivi(pacchettoScrittura(count_, ImmagineMemoria_));
}

void MotoreTrasferimento::InviaLPacchetto(int count_) {
    porta_.scrivi(pacchettoLettura(count_, ImmagineMemoria_));
}

void MotoreTrasferimento::fermaTimer() {
    timer1_.ferma();
    timer2_.ferma();
}

void MotoreTrasferimento::interrompi(const editor::Messaggio& messaggio) {
    fermaTimer();
    porta_.chiudi();
    terminaCorsa();
    domande_.chiedi(messaggio);
    statoFrm_.chiudi();
    emit corsaTerminata(false);
}

void MotoreTrasferimento::terminaCorsa() {
    tipoOperazione_ = kNessuna;
    statoComunicazione_ = kStatoPronto;
    inChiusura_ = false;
}

} // namespace link
