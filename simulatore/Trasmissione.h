#pragma once

// How the unit's bytes are cut into writes: whole, in a number of pieces, and at the pace of a
// 9600 bit/s line, where every byte takes ten bit times.

#include "Reazione.h"

namespace simulatore {

struct Ritmo {
    int pezzi = 1;             // pieces of one frame (1: whole)
    int intervalloPezziMs = 0; // between the pieces
    bool velocitaLinea = false;
};

// Microseconds that n bytes take on a 9600 bit/s line.
long long tempoLineaUs(qsizetype n);

// The writes that carry `dati`, the first one ritardoMs after the previous event. The last one
// is marked with bloccoRisposto.
QList<Invio> trasmetti(const QByteArray& dati, int ritardoMs, const Ritmo& ritmo,
                       int bloccoRisposto = -1);

} // namespace simulatore
