#pragma once

// Checking what a unit holds after programming against what was written into it: every block
// byte by byte, the fill bytes of short contents included, and each difference named by the
// parameter that lies there in the memory map.

#include "TabellaBlocchi.h"

#include <QList>
#include <QStringList>

namespace image {

// A block's bytes as its write frame carries them: the content, then fill up to its length.
QByteArray bloccoInviato(const ImmagineMemoria& immagine, int numero);

struct EsitoVerifica {
    QList<int> blocchiDiversi; // numbers of the blocks the unit holds otherwise, in order
    // One line per differing parameter, by human name: "nome: scritto → letto", each value
    // whole, escaped as the command line's listing escapes it, "(vuoto)" for an empty one. A
    // difference that changes no value as the page shows it (a fill byte) names the parameter
    // with the block and byte; bits that no parameter owns are named by block and byte alone.
    QStringList differenze;

    bool riuscita() const { return blocchiDiversi.isEmpty(); }
};

EsitoVerifica verifica(const ImmagineMemoria& scritta, const ImmagineMemoria& letta);

} // namespace image
