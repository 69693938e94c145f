#include "MotoreTrasferimento.h"

#include "Dispositivo.h"
#include "IndicatoreAvanzamento.h"
#include "MessaggiTrasferimento.h"
#include "Pacchetti.h"
#include "RegistroStati.h"
#include "Temporizzatore.h"

#include <utility>

namespace comunicazione {

namespace {

constexpr int kPercentualeFinale = 100;

// bloccoCorrente_ leaves this range at both ends: it is 0 before the first block and one past the
// last when the run is complete.
bool bloccoValido(int numero) {
    return numero >= 1 && numero <= image::kNumeroBlocchi;
}

// The division rounds down (a block of 64 bytes in an image of 1000 would count 6), so the shares
// may add up to less than 100; FineComunicazione fills the gap.
int quotaBlocco(int numero) {
    return image::blocco(numero).lunghezza * kPercentualeFinale / image::kDimensioneImmagine;
}

// Without the cast a byte such as 228 would read as -28 where char is signed and match no
// constant. `dati` must not be empty.
unsigned char testa(const QByteArray& dati) {
    return static_cast<unsigned char>(dati.front());
}

} // namespace

MotoreTrasferimento::MotoreTrasferimento(Linea& linea, Temporizzatore& timer1,
                                         Temporizzatore& timer2, IndicatoreAvanzamento& statoFrm,
                                         editor::Domande& domande,
                                         CostruisciImmagine costruisciImmagine,
                                         RipristinaImmagine aggiornaCampi, QObject* parent)
    : QObject(parent), linea_(linea), timer1_(timer1), timer2_(timer2), statoFrm_(statoFrm),
      domande_(domande), costruisciImmagine_(std::move(costruisciImmagine)),
      ripristinaImmagine_(std::move(aggiornaCampi)) {
    connect(&timer1_, &Temporizzatore::scaduto, this, &MotoreTrasferimento::Timer1_Timer);
    connect(&timer2_, &Temporizzatore::scaduto, this, &MotoreTrasferimento::Timer2_Timer);
    timer1_.setIntervallo(kTempoUnita);
    timer2_.setIntervallo(kTempoRisposta);
}

// The live test can hold the line too, and that is not a run.
bool MotoreTrasferimento::inCorso() const {
    const Operazione tipo = tipoOperazione();
    return tipo == Operazione::Programmazione || tipo == Operazione::Lettura;
}

void MotoreTrasferimento::Programma() {
    avviaCorsa(Operazione::Programmazione);
}

void MotoreTrasferimento::Leggi() {
    avviaCorsa(Operazione::Lettura);
}

void MotoreTrasferimento::avviaCorsa(Operazione tipo) {
    // The main window is disabled meanwhile; a second start would tangle the runs.
    if (!linea_.prendi(*this, tipo,
                       tipo == Operazione::Programmazione ? QStringLiteral("Programmazione")
                                                          : QStringLiteral("Lettura")))
        return;
    cambiaStato(StatoComunicazione::Avvio, "avvio della corsa");
    raggiunta_ = false;
    percentuale_ = 0;
    bloccoConfermato_ = 0;
    ultimoBloccoScritto_ = 0;
    causaInterruzione_.clear();
    riprovaChiesta_ = false;
    bufferRicezione_.clear();
    statoFrm_.mostra();
    statoFrm_.setTesto(QStringLiteral("ATTENDERE..."));
    if (tipo == Operazione::Programmazione) {
        immagine_ = costruisciImmagine_ ? costruisciImmagine_() : image::ImmagineMemoria();
    } else {
        for (int n = 1; n <= image::kNumeroBlocchi; ++n)
            immagine_[n] = QByteArray(image::blocco(n).lunghezza, '\0');
    }
    apriPorta();
}

void MotoreTrasferimento::apriPorta() {
    // Before the open: a holder may end as soon as the port's settings change.
    detentoriAllApertura_ =
        cercaDetentori_ ? cercaDetentori_(percorsoCompleto(linea_.dispositivo())) : Detentori{};
    if (!linea_.isOpen() && linea_.apri() != EsitoApertura::Aperta) {
        terminaCorsa();
        domande_.chiedi(messaggioPortaInaccessibile());
        statoFrm_.chiudi();
        emit corsaTerminata(false);
        return;
    }
    timer1_.setIntervallo(kTempoUnita);
    timer1_.avvia();
}

void MotoreTrasferimento::ricevi(const QByteArray& letti) {
    QByteArray dati = letti;
    // An adapter hands over whatever arrived within its latency window in one read: the bytes
    // behind a complete answer are handled as though they had come in a read of their own.
    while (!dati.isEmpty() && inCorso() && !inChiusura_) {
        const int scritture = scritture_;
        QByteArray resto = passoCorsa(dati);
        if (resto.size() >= dati.size())
            break; // every step takes at least one byte; this keeps it so
        // What came in the same read behind the byte that sent a frame was on its way before the
        // frame went out: it cannot answer it.
        if (scritture_ != scritture)
            break;
        dati = std::move(resto);
    }
}

// Returns the bytes still to be handled; an empty result means that the read was used up or that
// its remainder was dropped.
QByteArray MotoreTrasferimento::passoCorsa(const QByteArray& dati) {
    switch (statoComunicazione_) {
    case StatoComunicazione::Avvio:
        if (testa(dati) != kPronto)
            return {};
        primaRisposta();
        return dati.mid(1);
    case StatoComunicazione::Completato:
        return {};
    default:
        return tipoOperazione() == Operazione::Lettura ? passiLettura(dati)
                                                       : passiProgrammazione(dati);
    }
}

void MotoreTrasferimento::primaRisposta() {
    timer1_.setIntervallo(kTempoUnita);
    timer1_.avvia();
    cambiaStato(StatoComunicazione::Pronto, "prima \"A\" della periferica");
    raggiunta_ = true;
    bloccoCorrente_ = 0;
    contatoreErrori_ = 0;
    const bool programmazione = tipoOperazione() == Operazione::Programmazione;
    statoFrm_.setTesto(programmazione ? QStringLiteral("PROGRAMMAZIONE IN CORSO...")
                                      : QStringLiteral("LETTURA DATI IN CORSO..."));
    statoFrm_.setFase(programmazione ? Fase::Programmazione : Fase::Lettura);
    statoFrm_.abilitaAnnulla(false);
}

QByteArray MotoreTrasferimento::passiProgrammazione(const QByteArray& dati) {
    if (statoComunicazione_ == StatoComunicazione::Pronto && testa(dati) == kPronto) {
        ++bloccoCorrente_;
        cambiaStato(StatoComunicazione::Risposta, "\"A\": frame di scrittura inviato");
        if (bloccoCorrente_ > image::kNumeroBlocchi) {
            FineComunicazione(QStringLiteral("PROGRAMMAZIONE"));
            return {};
        }
        InviaPPacchetto(bloccoCorrente_);
        timer1_.avvia();
        timer2_.avvia();
        return dati.mid(1);
    }
    if (statoComunicazione_ == StatoComunicazione::Risposta && testa(dati) == kConfermaScrittura) {
        bloccoConfermato_ = bloccoCorrente_;
        AggiornaIndicatore(bloccoCorrente_);
        fermaTimer();
        cambiaStato(StatoComunicazione::Pronto, "228: blocco confermato");
        contatoreErrori_ = 0;
        timer1_.avvia();
        timer2_.avvia();
        return dati.mid(1);
    }
    // A quick unit's late "A" may lead the acknowledgement in one read: it asks for nothing
    // while a frame is out, and must not hide the answer behind it.
    if (statoComunicazione_ == StatoComunicazione::Risposta && testa(dati) == kPronto)
        return dati.mid(1);
    // Any other byte where the acknowledgement belongs: the frame was not stored, or its
    // answer was lost in noise; a 228 further on would be no answer to it.
    if (statoComunicazione_ == StatoComunicazione::Risposta)
        return rispostaErrata("risposta diversa da 228, blocco ripetuto") ? dati.mid(1)
                                                                          : QByteArray();
    return {};
}

QByteArray MotoreTrasferimento::passiLettura(const QByteArray& dati) {
    switch (statoComunicazione_) {
    case StatoComunicazione::Pronto:
        if (testa(dati) != kPronto)
            return {};
        ++bloccoCorrente_;
        cambiaStato(StatoComunicazione::Risposta, "\"A\": richiesta di lettura inviata");
        if (bloccoCorrente_ > image::kNumeroBlocchi) {
            FineComunicazione(QStringLiteral("LETTURA DATI"));
            return {};
        }
        timer1_.avvia();
        InviaLPacchetto(bloccoCorrente_);
        timer2_.avvia();
        return dati.mid(1);
    case StatoComunicazione::Risposta:
    case StatoComunicazione::Raccolta:
        bufferRicezione_.append(dati);
        return raccogliFrame();
    default:
        return {};
    }
}

QByteArray MotoreTrasferimento::raccogliFrame() {
    const QByteArray attesa = intestazioneDati(bloccoCorrente_);
    qsizetype inizio = 0;
    for (; inizio < bufferRicezione_.size(); ++inizio) {
        if (bufferRicezione_.at(inizio) != kLetteraScrittura)
            continue;
        const QByteArray testa = bufferRicezione_.mid(inizio, attesa.size());
        if (attesa.startsWith(testa))
            break;
        // A whole frame's start of another block or length: no answer to this request.
        rispostaNonAdatta_ = rispostaNonAdatta_ || testa.size() == attesa.size();
    }
    bufferRicezione_.remove(0, inizio);
    if (bufferRicezione_.size() < attesa.size())
        return {}; // nothing that fits, or its start is still to come
    cambiaStato(StatoComunicazione::Raccolta, "inizio del frame dati");
    std::optional<QByteArray> pacchetto = estraiPacchetto(bufferRicezione_);
    if (!pacchetto)
        return {}; // the rest of the frame is still to come
    QByteArray resto = std::exchange(bufferRicezione_, QByteArray());
    cambiaStato(StatoComunicazione::Pronto, "frame dati completo");
    fermaTimer();
    if (ElaboraPacchetto(*pacchetto))
        timer1_.avvia();
    return resto;
}

bool MotoreTrasferimento::ElaboraPacchetto(const QByteArray& pacchetto) {
    if (VerificaCK(pacchetto)) {
        contatoreErrori_ = 0;
        cambiaStato(StatoComunicazione::Pronto, "byte di controllo corretto");
        if (const auto contenuto = contenutoDati(pacchetto);
            contenuto && bloccoValido(bloccoCorrente_))
            immagine_[bloccoCorrente_] = *contenuto;
        AggiornaIndicatore(bloccoCorrente_);
        return true;
    }
    return rispostaErrata("byte di controllo errato, blocco ripetuto");
}

bool MotoreTrasferimento::rispostaErrata(const char* motivo) {
    fermaTimer();
    if (++contatoreErrori_ >= kTentativi) {
        interrompi(messaggioErrorePeriferica());
        return false;
    }
    --bloccoCorrente_;
    cambiaStato(StatoComunicazione::Pronto, motivo);
    timer1_.avvia();
    return true;
}

void MotoreTrasferimento::AggiornaIndicatore(int blocco) {
    if (!bloccoValido(blocco))
        return;
    // The share is added, not computed from the block number, so this may be called only once for
    // each block, when it has succeeded.
    percentuale_ += quotaBlocco(blocco);
    statoFrm_.setPercentuale(percentuale_);
}

void MotoreTrasferimento::FineComunicazione(const QString& operazione) {
    // The port closes and the watchdogs stop before the bar is drawn, so that nothing from
    // the line or from Timer2 can reach this run while it is being wound up.
    inChiusura_ = true;
    fermaTimer();
    linea_.chiudi();
    cambiaStato(StatoComunicazione::Completato, "tutti i blocchi trasferiti");
    // Makes up what the rounding left out, one step at a time: from 97 the bar is drawn at 98, 99
    // and 100.
    while (percentuale_ < kPercentualeFinale) {
        statoFrm_.setPercentuale(++percentuale_);
        statoFrm_.ridisegna();
    }
    // Timer1 now measures how long the finished window stays up. The line remains held until it
    // expires, so no other run can start before then.
    timer1_.setIntervallo(tempoChiusura_);
    timer1_.avvia();
    statoFrm_.setTesto(operazione + QStringLiteral(" TERMINATA."));
    // The image is handed over only when every block has arrived; a read that fails or is
    // cancelled leaves the fields as they were.
    if (tipoOperazione() == Operazione::Lettura && ripristinaImmagine_)
        ripristinaImmagine_(immagine_);
    inChiusura_ = false;
    emit corsaCompletata();
}

void MotoreTrasferimento::Timer1_Timer() {
    if (!inCorso() || inChiusura_)
        return;
    fermaTimer();
    // In this state the expiry is the normal end of the run; in any other it means the unit has
    // been silent too long.
    if (statoComunicazione_ == StatoComunicazione::Completato) {
        terminaCorsa();
        statoFrm_.chiudi();
        emit corsaTerminata(true);
        return;
    }
    qCDebug(lcMotore) << "Timer1: la periferica tace";
    interrompi(nessunaPeriferica());
}

void MotoreTrasferimento::Timer2_Timer() {
    if (!inCorso() || inChiusura_ || statoComunicazione_ == StatoComunicazione::Completato)
        return;
    fermaTimer();
    if (statoComunicazione_ == StatoComunicazione::Risposta) {
        // A unit that answered, but never with what fits, is no missing unit.
        if (++contatoreErrori_ >= kTentativi) {
            interrompi(rispostaNonAdatta_ ? messaggioErrorePeriferica() : nessunaPeriferica());
            return;
        }
        --bloccoCorrente_;
        cambiaStato(StatoComunicazione::Pronto, "Timer2: risposta mancante, blocco ripetuto");
    }
    timer1_.avvia();
}

QString MotoreTrasferimento::interruzione() const {
    if (ultimoBloccoScritto_ == 0)
        return {};
    return QStringLiteral("Ultimo blocco scritto: %1 di %2. %3")
        .arg(ultimoBloccoScritto_)
        .arg(image::kNumeroBlocchi)
        .arg(causaInterruzione_);
}

void MotoreTrasferimento::Annulla() {
    // Once the unit has answered, stopping could leave it with only part of its blocks, so the
    // request is ignored.
    if (!inCorso() || statoComunicazione_ != StatoComunicazione::Avvio)
        return;
    fermaTimer();
    linea_.chiudi();
    terminaCorsa();
    statoFrm_.chiudi();
    emit corsaTerminata(false);
}

Detentori MotoreTrasferimento::detentori() const {
    Detentori d =
        cercaDetentori_ ? cercaDetentori_(percorsoCompleto(linea_.dispositivo())) : Detentori{};
    if (d.processi.isEmpty())
        d.processi = detentoriAllApertura_.processi;
    return d;
}

editor::Messaggio MotoreTrasferimento::nessunaPeriferica() const {
    const QString dispositivo = percorsoCompleto(linea_.dispositivo());
    const Detentori detentori = this->detentori();
    if (!detentori.processi.isEmpty())
        return messaggioAltroLettore(dispositivo, detentori);
    return messaggioNessunaPeriferica(serviziSospetti(detentori));
}

editor::Messaggio MotoreTrasferimento::altroLettore() const {
    return messaggioAltroLettore(percorsoCompleto(linea_.dispositivo()), detentori());
}

void MotoreTrasferimento::portaGuasta(Guasto tipo) {
    // After Completato all blocks are through, so a fault no longer matters and Timer1 closes the
    // run as a success.
    if (inCorso() && statoComunicazione_ != StatoComunicazione::Completato) {
        interrompi(tipo == Guasto::AltroLettore ? altroLettore() : nessunaPeriferica());
    }
}

void MotoreTrasferimento::InviaPPacchetto(int blocco) {
    invia(pacchettoScrittura(blocco, immagine_));
}

void MotoreTrasferimento::InviaLPacchetto(int blocco) {
    invia(pacchettoLettura(blocco, immagine_));
}

void MotoreTrasferimento::invia(const QByteArray& pacchetto) {
    ++scritture_;
    rispostaNonAdatta_ = false;
    bufferRicezione_.clear();
    linea_.scrivi(pacchetto);
}

void MotoreTrasferimento::cambiaStato(StatoComunicazione stato, const char* motivo) {
    // Logged before the assignment, while the old state is still at hand.
    if (stato != statoComunicazione_)
        qCDebug(lcMotore).noquote() << QStringLiteral("corsa %1, blocco %2: stato %3 -> %4 (%5)")
                                           .arg(int(tipoOperazione()))
                                           .arg(bloccoCorrente_)
                                           .arg(int(statoComunicazione_))
                                           .arg(int(stato))
                                           .arg(QString::fromUtf8(motivo));
    statoComunicazione_ = stato;
}

void MotoreTrasferimento::fermaTimer() {
    timer1_.ferma();
    timer2_.ferma();
}

void MotoreTrasferimento::interrompi(const editor::Messaggio& messaggio) {
    qCDebug(lcMotore).noquote() << QStringLiteral("corsa %1, blocco %2: interrotta (%3)")
                                       .arg(int(tipoOperazione()))
                                       .arg(bloccoCorrente_)
                                       .arg(messaggio.testo.section(QLatin1Char('.'), 0, 0));
    fermaTimer();
    linea_.chiudi();
    editor::Messaggio detto = messaggio;
    if (tipoOperazione() == Operazione::Programmazione && bloccoConfermato_ > 0 &&
        bloccoConfermato_ < image::kNumeroBlocchi) {
        // The unit keeps the blocks written so far: half a programming is no programming.
        ultimoBloccoScritto_ = bloccoConfermato_;
        causaInterruzione_ = messaggio.testo;
        detto.testo += QLatin1Char('\n') + testoProgrammazioneParziale(bloccoConfermato_);
        if (riprovaOfferta_)
            detto.pulsanti = editor::Pulsanti::RiprovaAnnulla;
    }
    terminaCorsa();
    riprovaChiesta_ = domande_.chiedi(detto) == editor::Risposta::Riprova;
    statoFrm_.chiudi();
    emit corsaTerminata(false);
}

void MotoreTrasferimento::terminaCorsa() {
    // The state changes before the line is released, so that the log still shows which run it was.
    cambiaStato(StatoComunicazione::Pronto, "fine della corsa");
    linea_.lascia(*this);
    bufferRicezione_.clear();
    inChiusura_ = false;
}

} // namespace comunicazione
