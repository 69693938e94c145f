#pragma once

// The unit's side of the serial protocol, without any I/O: what it answers to which bytes, its
// memory, its outputs and the faults it is told to make. A driver (SimulatorePty) feeds it the
// bytes from the line and its clock ticks, and writes what it returns.

#include "Opzioni.h"

#include <QByteArray>
#include <QList>

namespace simulatore {

// One write on the line, made ritardoMs after the previous one of the same reaction (or after
// the event that caused it, for the first). scollega pulls the cable instead of writing.
struct Invio {
    int ritardoMs = 0;
    QByteArray dati;
    bool scollega = false;
    bool operator==(const Invio& o) const {
        return ritardoMs == o.ritardoMs && dati == o.dati && scollega == o.scollega;
    }
};

class Periferica {
public:
    static constexpr int kDimensioneMemoria = 2020;

    explicit Periferica(const Opzioni& opzioni = {});

    const Opzioni& opzioni() const { return opzioni_; }

    // Bytes that arrived from the PC, in whatever pieces: what the unit sends back.
    QList<Invio> ricevi(const QByteArray& bytes);

    // The unit's waiting interval has passed with nothing else going on: usually an "A".
    QList<Invio> attesa();

    // An input report for input 1..8, state 1 active or 0 inactive.
    QList<Invio> ingresso(int ingresso, int stato);

    const QByteArray& memoria() const { return memoria_; }
    void setMemoria(const QByteArray& memoria);

private:
    Opzioni opzioni_;
    QByteArray memoria_;
};

} // namespace simulatore
