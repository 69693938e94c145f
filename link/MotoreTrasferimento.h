#pragma once

// Programs the unit's 27 memory blocks ("Programma") or reads them back ("Leggi"), one block
// for each ready character "A" the unit sends, with two watchdogs: Timer1 for a unit gone
// silent and Timer2 for an unanswered frame. A block may fail twice; the third failure ends
// the run. Everything happens in the event handlers of the line, the timers and "Annulla".

#include "Domande.h"
#include "TabellaBlocchi.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace link {

class IndicatoreAvanzamento;
class Porta;
class RicevitoreTest;
class Temporizzatore;

enum TipoOperazione : int { kNessuna = 0, kProgrammazione = 1, kLettura = 2, kTest = 3 };

class MotoreTrasferimento : public QObject {
    Q_OBJECT
public:
    using CostruisciImmagine = std::function<image::ImmagineMemoria()>;
    using RipristinaImmagine = std::function<void(const image::ImmagineMemoria&)>;

    static constexpr int kTempoUnita = 5000;    // Timer1 during a run
    static constexpr int kTempoRisposta = 3000; // Timer2
    static constexpr int kTempoChiusura = 2000; // Timer1 after a run that went well
    static constexpr int kTentativi = 3;        // failures of one block that end a run

    MotoreTrasferimento(Porta& porta, Temporizzatore& timer1, Temporizzatore& timer2,
                        IndicatoreAvanzamento& statoFrm, editor::Domande& domande,
                        CostruisciImmagine costruisciImmagine, RipristinaImmagine AggiornaCampi,
                        QObject* parent = nullptr);

    void Programma();
    void Leggi();
    // "Annulla" of the progress window; acts only before the unit's first "A".
    void Annulla();

    // True from Programma or Leggi until the run has ended, whichever way.
    bool inCorso() const;

    // The variables the live test shares with the engine.
    int tipoOperazione() const { return tipoOperazione_; }
    void setTipoOperazione(int tipo) { tipoOperazione_ = tipo; }
    int statoComunicazione() const { return statoComunicazione_; }
    void setStatoComunicazione(int stato) { statoComunicazione_ = stato; }
    QByteArray& bufferRicezione() { return bufferRicezione_; }
    int bloccoCorrente() const { return bloccoCorrente_; }
    int contatoreErrori() const { return contatoreErrori_; }
    // The chunks that arrive while tipoOperazione is 3 go to `ricevitore` (may be null).
    void setRicevitoreTest(RicevitoreTest* ricevitore) { ricevitoreTest_ = ricevitore; }

    Porta& porta() { return porta_; }
    const image::ImmagineMemoria& immagine() const { return ImmagineMemoria_; }

signals:
    // A programming or reading run has ended and its window has closed: `riuscita` when every
    // block went through, false after a failure (its message already shown) or "Annulla".
    void corsaTerminata(bool riuscita);

private:
    void avviaCorsa(int tipo);
    void apriPorta();
    void OnComm();
    void primaRisposta();
    void passiProgrammazione(unsigned char testa);
    void passiLettura(const QByteArray& dati, unsigned char testa);
    void verificaCompletezza();
    bool ElaboraPacchetto(const QByteArray& pacchetto);
    void AggiornaIndicatore(int count_);
    void FineComunicazione(const QString& Messaggio);
    void Timer1();
    void Timer2();
    void suGuastoPorta();
    void InviaPPacchetto(int count_);
    void InviaLPacchetto(int count_);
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
    RipristinaImmagine AggiornaCampi_;
    RicevitoreTest* ricevitoreTest_ = nullptr;

    int tipoOperazione_ = kNessuna;
    int statoComunicazione_ = 0;
    int bloccoCorrente_ = 0;
    int contatoreErrori_ = 0;
    QByteArray bufferRicezione_;
    image::ImmagineMemoria ImmagineMemoria_;
    bool inChiusura_ = false; // FineComunicazione is running the bar up
};

} // namespace link
