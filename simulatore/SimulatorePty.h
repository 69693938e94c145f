#pragma once

// The unit played on a pseudo-terminal: the PC opens percorsoDispositivo() as its serial port.
// Everything runs on the event loop of the thread that calls avvia(); no threads of its own.
// Only built where pseudo-terminals exist.

#include "Opzioni.h"
#include "Reazione.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace simulatore {

class SimulatorePty : public QObject {
    Q_OBJECT
public:
    explicit SimulatorePty(QObject* parent = nullptr);
    ~SimulatorePty() override;

    // Opens the pseudo-terminal in raw mode and starts playing the unit. False, with errore(),
    // when no pseudo-terminal can be had. Calling it again restarts with a fresh terminal.
    bool avvia(const Opzioni& opzioni = {});
    QString errore() const;
    bool attivo() const;

    // The device the PC opens (e.g. /dev/pts/3).
    QString percorsoDispositivo() const;

    // The unit's memory, Periferica::kDimensioneMemoria bytes; a new unit holds 255 everywhere.
    QByteArray memoria() const;
    // False, and no change, for a memory of another size.
    bool setMemoria(const QByteArray& memoria);

    // Pulls the cable: the PC's port sees the line go away. avvia() plugs a new one.
    void scollega();

    // Sends an input report for input 1..8, state 1 active or 0 inactive (any byte values go
    // out as given, so that a test can send a report the PC must reject).
    void inviaIngresso(int ingresso, int stato);

    // Every intact output command received, oldest first, and the outputs' states (index 0 is
    // output 1).
    QList<ComandoUscita> comandiUscita() const;
    QList<int> statoUscite() const;
    // The last state reported for each input (index 0 is input 1).
    QList<int> statoIngressi() const;

signals:
    // A write frame was stored; blocco is its number in the block table, 0 when its address
    // starts no block.
    void frameMemorizzato(int blocco);
    // The answer to a frame (acknowledgement or data frame) has been written on the line.
    void frameRisposto(int blocco);
    // A frame was dropped: wrong check byte, too short for its address, or outside the memory.
    void frameScartato();
    void comandoUscitaRicevuto(int uscita, int stato);
    void scollegato();
    // `byte` bytes were said while nobody held the line open: they are lost, as on a real line.
    void perduti(int byte);

private:
    void chiudi();
    void leggi();
    void attesa();
    void esegui(const Reazione& r);
    void prossimoInvio();
    // Through the adapter's latency window, when there is one.
    void scrivi(const QByteArray& dati);
    void svuotaLatenza();
    void scriviSullaLinea(const QByteArray& dati);

    struct Stato;
    std::unique_ptr<Stato> s_;
};

} // namespace simulatore
