#pragma once

// Programs the unit's 27 memory blocks ("Programma") or reads them back ("Leggi"), one block
// for each ready character "A" the unit sends, with two watchdogs: Timer1 for a unit gone
// silent and Timer2 for an unanswered frame. A block may fail twice; the third failure ends
// the run. Everything happens in the event handlers of the line, the timers and "Annulla".
//
// The engine owns the line: a run or the live test holds it, never both, and the bytes a read
// brings are the engine's until it hands them to whoever holds the line.

#include "Domande.h"
#include "Porta.h"
#include "TabellaBlocchi.h"
#include "TracciaLinea.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace comunicazione {

class IndicatoreAvanzamento;
class RicevitoreTest;
class Temporizzatore;

// Who holds the line (tipoOperazione); the numbers are the ones traces show.
enum class Operazione : int { Nessuna = 0, Programmazione = 1, Lettura = 2, Test = 3 };

// What a programming or reading run waits for (statoComunicazione); numbered as traces show.
enum class StatoComunicazione : int {
    Pronto = 0,     // waiting for the unit's next "A"
    Avvio = 1,      // the unit has not yet sent its first "A"
    Risposta = 2,   // a frame is out, its answer is awaited
    Raccolta = 3,   // a data frame is being gathered
    Completato = 4, // the run went well; the window is about to close
};

class MotoreTrasferimento : public QObject {
    Q_OBJECT
public:
    using CostruisciImmagine = std::function<image::ImmagineMemoria()>;
    using RipristinaImmagine = std::function<void(const image::ImmagineMemoria&)>;
    using ProgrammiConcorrenti = std::function<QStringList()>;

    static constexpr int kTempoUnita = 5000;    // Timer1 during a run
    static constexpr int kTempoRisposta = 3000; // Timer2
    static constexpr int kTempoChiusura = 2000; // Timer1 after a run that went well
    static constexpr int kTentativi = 3;        // failures of one block that end a run

    MotoreTrasferimento(Porta& porta, Temporizzatore& timer1, Temporizzatore& timer2,
                        IndicatoreAvanzamento& statoFrm, editor::Domande& domande,
                        CostruisciImmagine costruisciImmagine, RipristinaImmagine aggiornaCampi,
                        QObject* parent = nullptr);

    void Programma();
    void Leggi();
    // "Annulla" of the progress window; acts only before the unit's first "A".
    void Annulla();

    // True from Programma or Leggi until the run has ended, whichever way.
    bool inCorso() const;
    Operazione tipoOperazione() const { return tipoOperazione_; }
    StatoComunicazione statoComunicazione() const { return statoComunicazione_; }
    int bloccoCorrente() const { return bloccoCorrente_; }
    int contatoreErrori() const { return contatoreErrori_; }

    // The live test takes the line: every read goes to `ricevitore` until it lets go. False,
    // and nothing changes, while a run or another test holds the line.
    bool prendiLinea(RicevitoreTest& ricevitore);
    // The test lets go of the line; harmless when it does not hold it.
    void lasciaLinea(const RicevitoreTest& ricevitore);

    Porta& porta() { return porta_; }
    // Writes `dati` to the port, for the trace as well; for whoever holds the line.
    void scriviSullaLinea(const QByteArray& dati);
    // The programs running now that may hold the port; the no-unit message names them.
    void setProgrammiConcorrenti(ProgrammiConcorrenti cerca) { concorrenti_ = std::move(cerca); }
    // The trace of the line: set its file before a run to keep that run's trace.
    TracciaLinea& traccia() { return traccia_; }
    const image::ImmagineMemoria& immagine() const { return immagine_; }

signals:
    // A programming or reading run has ended and its window has closed: `riuscita` when every
    // block went through, false after a failure (its message already shown) or "Annulla".
    void corsaTerminata(bool riuscita);

private:
    void avviaCorsa(Operazione tipo);
    void apriPorta();
    void OnComm();
    void riceviDati(QByteArray dati);
    // Each step takes the bytes from the head of `dati` that make one answer the run acts on,
    // and gives back those that follow it, to be handled as a read of their own. Bytes the
    // run does not act on are dropped with everything behind them.
    QByteArray passoCorsa(const QByteArray& dati);
    void primaRisposta();
    QByteArray passiProgrammazione(const QByteArray& dati);
    QByteArray passiLettura(const QByteArray& dati);
    QByteArray verificaCompletezza();
    bool ElaboraPacchetto(const QByteArray& pacchetto);
    void AggiornaIndicatore(int blocco);
    void FineComunicazione(const QString& operazione);
    void Timer1_Timer();
    void Timer2_Timer();
    void suGuastoPorta(Guasto tipo);
    editor::Messaggio nessunaPeriferica() const;
    void InviaPPacchetto(int blocco);
    void InviaLPacchetto(int blocco);
    void fermaTimer();
    // Ends a failed run: nothing can act on it any more before the message is shown.
    void interrompi(const editor::Messaggio& messaggio);
    void terminaCorsa();

    Porta& porta_;
    Temporizzatore& timer1_;
    Temporizzatore& timer2_;
    IndicatoreAvanzamento& statoFrm_;
    editor::Domande& domande_;
    CostruisciImmagine costruisciImmagine_;
    RipristinaImmagine ripristinaImmagine_;
    ProgrammiConcorrenti concorrenti_;
    RicevitoreTest* ricevitoreTest_ = nullptr;

    Operazione tipoOperazione_ = Operazione::Nessuna;
    StatoComunicazione statoComunicazione_ = StatoComunicazione::Pronto;
    int bloccoCorrente_ = 0;
    int contatoreErrori_ = 0;
    int percentuale_ = 0;
    QByteArray bufferRicezione_;
    image::ImmagineMemoria immagine_;
    TracciaLinea traccia_;
    bool inChiusura_ = false; // FineComunicazione is running the bar up
};

} // namespace comunicazione
