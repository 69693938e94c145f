#pragma once

// Programs the unit's 27 memory blocks ("Programma") or reads them back ("Leggi"), one block
// for each ready character "A" the unit sends, with two watchdogs: Timer1 for a unit gone
// silent and Timer2 for an unanswered frame. A block may fail twice; the third failure ends
// the run. Everything happens in the event handlers of the line, the timers and "Annulla".
//
// A run holds the line from its start until it has ended, whichever way; meanwhile every read
// of the port comes to the engine.

#include "Detentori.h"
#include "Domande.h"
#include "Linea.h"
#include "TabellaBlocchi.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace comunicazione {

class IndicatoreAvanzamento;
class Temporizzatore;

// What a programming or reading run waits for (statoComunicazione); numbered as traces show.
enum class StatoComunicazione : int {
    Pronto = 0,     // waiting for the unit's next "A"
    Avvio = 1,      // the unit has not yet sent its first "A"
    Risposta = 2,   // a frame is out, its answer is awaited
    Raccolta = 3,   // a data frame is being gathered
    Completato = 4, // the run went well; the window is about to close
};

class MotoreTrasferimento : public QObject, private DetentoreLinea {
    Q_OBJECT
public:
    using CostruisciImmagine = std::function<image::ImmagineMemoria()>;
    using RipristinaImmagine = std::function<void(const image::ImmagineMemoria&)>;
    // The other processes that hold a device open (see detentoriDi).
    using CercaDetentori = std::function<Detentori(const QString& dispositivo)>;

    static constexpr int kTempoUnita = 5000;    // Timer1 during a run
    static constexpr int kTempoRisposta = 3000; // Timer2
    static constexpr int kTempoChiusura = 2000; // Timer1 after a run that went well
    static constexpr int kTentativi = 3;        // failures of one block that end a run

    MotoreTrasferimento(Linea& linea, Temporizzatore& timer1, Temporizzatore& timer2,
                        IndicatoreAvanzamento& statoFrm, editor::Domande& domande,
                        CostruisciImmagine costruisciImmagine, RipristinaImmagine aggiornaCampi,
                        QObject* parent = nullptr);

    void Programma();
    void Leggi();
    // "Annulla" of the progress window; acts only before the unit's first "A".
    void Annulla();
    // Whether the message of a programming cut short offers "Riprova" (off unless set): the
    // window's plain "Programma" does, and then starts the run again when it is chosen.
    void setRiprovaOfferta(bool offerta) { riprovaOfferta_ = offerta; }
    // True when the last run ended cut short and the user chose "Riprova".
    bool riprovaChiesta() const { return riprovaChiesta_; }
    // How a programming run that failed left the unit: the blocks acknowledged (1 to that one
    // were written) and the message it ended with; 0 and empty after any other run.
    int ultimoBloccoScritto() const { return ultimoBloccoScritto_; }
    QString causaInterruzione() const { return causaInterruzione_; }
    // Both in one line, for the installations archive; empty after any other run.
    QString interruzione() const;

    // How long the progress window keeps the closing text of a run that went well before it
    // closes (kTempoChiusura unless set): a sequence of runs keeps it once, after its last.
    void setTempoChiusura(int millisecondi) { tempoChiusura_ = millisecondi; }

    // True from Programma or Leggi until the run has ended, whichever way.
    bool inCorso() const;
    Operazione tipoOperazione() const { return linea_.operazione(); }
    StatoComunicazione statoComunicazione() const { return statoComunicazione_; }
    int bloccoCorrente() const { return bloccoCorrente_; }
    int contatoreErrori() const { return contatoreErrori_; }
    // Whether the unit answered the last run at all (its first "A" came): a run that never
    // reached it (no port, a silent unit) left it as it was.
    bool perifericaRaggiunta() const { return raggiunta_; }

    Linea& linea() { return linea_; }
    // Looked at whenever a run ends for want of the unit: a program that holds the port and
    // takes every byte leaves only silence, and the installer is told its name instead.
    void setCercaDetentori(CercaDetentori cerca) { cercaDetentori_ = std::move(cerca); }
    const image::ImmagineMemoria& immagine() const { return immagine_; }

signals:
    // A programming or reading run has ended and its window has closed: `riuscita` when every
    // block went through, false after a failure (its message already shown) or "Annulla".
    void corsaTerminata(bool riuscita);
    // A run has just gone well: every block is through and the closing text is shown; its
    // window closes tempoChiusura later (corsaTerminata).
    void corsaCompletata();

private:
    void avviaCorsa(Operazione tipo);
    void apriPorta();
    // OnComm: the line hands over each read while the run holds it.
    void ricevi(const QByteArray& dati) override;
    void portaGuasta(Guasto tipo) override;
    // Each step takes the bytes from the head of `dati` that make one answer the run acts on,
    // and gives back those that follow it, to be handled as a read of their own. Bytes the
    // run does not act on are dropped with everything behind them, except an "A" that asks for
    // nothing in the run's state: it is skipped, and the read goes on from its next byte.
    QByteArray passoCorsa(const QByteArray& dati);
    void primaRisposta();
    QByteArray passiProgrammazione(const QByteArray& dati);
    QByteArray passiLettura(const QByteArray& dati);
    // Gathers the data frame of the block requested in bufferRicezione: everything ahead of a
    // start that fits the request (letter, length byte and address) is skipped.
    QByteArray raccogliFrame();
    bool ElaboraPacchetto(const QByteArray& pacchetto);
    // A failed attempt that the unit answered (a wrong check byte, an answer that does not fit
    // the request): false when it was the third and the run has ended.
    bool rispostaErrata(const char* motivo);
    void AggiornaIndicatore(int blocco);
    void FineComunicazione(const QString& operazione);
    void Timer1_Timer();
    void Timer2_Timer();
    // The no-unit message, or the other-reader message when another program holds the port.
    // A holder gone by then (a program that ends as soon as the port's settings change) is
    // named as it was seen when the run opened the port.
    editor::Messaggio nessunaPeriferica() const;
    Detentori detentori() const;
    editor::Messaggio altroLettore() const;
    void InviaPPacchetto(int blocco);
    void InviaLPacchetto(int blocco);
    void invia(const QByteArray& pacchetto);
    // Every change of statoComunicazione goes through here, with its reason for the log.
    void cambiaStato(StatoComunicazione stato, const char* motivo);
    void fermaTimer();
    // Ends a failed run: nothing can act on it any more before the message is shown.
    void interrompi(const editor::Messaggio& messaggio);
    void terminaCorsa();

    Linea& linea_;
    Temporizzatore& timer1_;
    Temporizzatore& timer2_;
    IndicatoreAvanzamento& statoFrm_;
    editor::Domande& domande_;
    CostruisciImmagine costruisciImmagine_;
    RipristinaImmagine ripristinaImmagine_;
    CercaDetentori cercaDetentori_;
    StatoComunicazione statoComunicazione_ = StatoComunicazione::Pronto;
    int bloccoCorrente_ = 0;
    int contatoreErrori_ = 0;
    int percentuale_ = 0;
    QByteArray bufferRicezione_;
    int scritture_ = 0;              // frames sent during this run
    bool rispostaNonAdatta_ = false; // the unit answered the frame out with something else
    image::ImmagineMemoria immagine_;
    bool inChiusura_ = false; // FineComunicazione is running the bar up
    bool raggiunta_ = false;
    bool riprovaOfferta_ = false;
    bool riprovaChiesta_ = false;
    int bloccoConfermato_ = 0; // the last block the unit acknowledged in this programming run
    int ultimoBloccoScritto_ = 0;
    QString causaInterruzione_;
    Detentori detentoriAllApertura_; // who held the port when the run opened it
    int tempoChiusura_ = kTempoChiusura;
};

} // namespace comunicazione
