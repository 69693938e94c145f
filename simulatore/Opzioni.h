#pragma once

// What the simulated unit does wrong, and how fast it talks. The defaults play a sound unit.

namespace simulatore {

// A fault that hits the frames of one block a number of times, then stops.
struct Guasto {
    int blocco = 0; // block number 1..27 whose frames it hits; 0: no fault
    int volte = 0;  // how many frames of that block it hits
};

// A memory cell that does not keep what is written into it.
struct ByteErrato {
    int blocco = 0;    // block number 1..27; 0: every cell sound
    int posizione = 0; // the byte inside the block, from 0
};

struct Opzioni {
    // The unit sends nothing at all and ignores the line: no unit connected.
    bool muta = false;
    // The write acknowledgement or the data frame of the block is never sent.
    Guasto rispostaMancante;
    // The data frame of the block goes out with a wrong check byte.
    Guasto checkErrato;
    // One more byte follows the acknowledgement or the data frame in the same write.
    Guasto byteInPiu;
    // Every write of the block stores that byte inverted, yet is acknowledged as usual.
    ByteErrato memorizzaErrato;
    // Data frames and input reports are written in this many pieces (1: whole).
    int pezzi = 1;
    // The cable is pulled right after the answer to this block (0: never).
    int scollegaDopoBlocco = 0;
    // Bytes leave at the pace of 9600 bit/s and frames take their transfer time to arrive.
    bool velocitaLinea = false;
    // Quiet time after an answer or an input report before the next "A".
    int pausaMs = 150;
    // How often "A" is repeated while the unit waits for a frame.
    int intervalloProntoMs = 250;
    // Time between the pieces of a frame written in pieces.
    int intervalloPezziMs = 20;

    // What a USB-serial adapter makes of the line, as the PC's reads see it.
    // Each answer and input report leaves together with the next "A", in one write.
    bool rispostaConPronto = false;
    // Everything written within this many milliseconds of the first byte goes out in one
    // write, as an adapter hands over what arrived within its latency window (0: at once).
    int latenzaMs = 0;
    // Every "A" becomes this many, in one write: a unit that floods the line while it waits.
    int raffica = 1;
    // Every byte the PC sends comes back to it at once, as through a two-wire cable.
    bool eco = false;
    // With the echo, every this many reads of the PC's bytes come back with one bit changed in
    // their middle byte, as on a noisy two-wire line; what the unit receives is intact (0: never).
    int ecoAlterataOgni = 0;
};

} // namespace simulatore
