#pragma once

// What the simulated unit does in answer to one event: the writes it makes on the line, in
// order and with their delays, and what happened inside it.

#include <QByteArray>
#include <QList>

namespace simulatore {

struct ComandoUscita {
    int uscita = 0; // 1..8
    int stato = 0;  // 1 on, 0 off
    bool operator==(const ComandoUscita& o) const { return uscita == o.uscita && stato == o.stato; }
};

// One write on the line, made ritardoMs after the previous write of the same reaction (the
// first one: after the event). A disconnect pulls the cable instead of writing.
struct Invio {
    enum class Azione { Scrivi, Scollega };
    int ritardoMs = 0;
    QByteArray dati;
    Azione azione = Azione::Scrivi;
    int bloccoRisposto = -1; // this write completes the answer to a frame of that block
                             // (0: an address that starts no block); -1 for anything else
    bool operator==(const Invio& o) const {
        return ritardoMs == o.ritardoMs && dati == o.dati && azione == o.azione &&
               bloccoRisposto == o.bloccoRisposto;
    }
};

struct Evento {
    enum class Tipo { Memorizzato, Scartato, Uscita };
    Tipo tipo = Tipo::Scartato;
    int blocco = 0;        // Memorizzato: the block stored (0: an address that starts no block)
    ComandoUscita comando; // Uscita
};

struct Reazione {
    QList<Evento> eventi;
    QList<Invio> invii;
};

} // namespace simulatore
