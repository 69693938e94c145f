/*
 * Keeps what the engine last showed, so that tests can read it back.
 */
#include "IndicatoreFinto.h"

void IndicatoreFinto::mostra() {
    aperto = true;
    testo.clear();
    percento = 0;
    fase.reset();
    annullaAbilitato = true;
}

void IndicatoreFinto::chiudi() {
    // Closing twice counts once.
    if (aperto)
        ++chiusure;
    aperto = false;
}

void IndicatoreFinto::ridisegna() {
    ++ridisegni;
    if (allaRidisegna)
        allaRidisegna();
}
