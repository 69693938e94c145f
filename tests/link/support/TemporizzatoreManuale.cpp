/*
 * Counts restarts without any real time passing.
 */
#include "TemporizzatoreManuale.h"

void TemporizzatoreManuale::setIntervallo(int ms) {
    intervallo_ = ms;
    // A new interval restarts a running timer.
    if (attivo_)
        ++conteggi;
}

void TemporizzatoreManuale::avvia() {
    // Starting it again while running does not.
    if (!attivo_)
        ++conteggi;
    attivo_ = true;
}

bool TemporizzatoreManuale::scatta() {
    if (!attivo_)
        return false;
    ++conteggi; // a repeating timer counts its interval again
    emit scaduto();
    return true;
}
