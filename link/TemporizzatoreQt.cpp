/*
 * Runs the repeating timer on a QTimer and passes its timeout on as scaduto.
 */
#include "TemporizzatoreQt.h"

namespace comunicazione {

TemporizzatoreQt::TemporizzatoreQt(int divisore, QObject* parent)
    : Temporizzatore(parent), divisore_(divisore < 1 ? 1 : divisore) {
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Temporizzatore::scaduto);
}

void TemporizzatoreQt::setIntervallo(int millisecondi) {
    // Kept undivided for intervallo(): 1000 with a divisore_ of 4 reads back 1000 but fires every
    // 250 ms.
    intervallo_ = millisecondi;
    timer_.setInterval(millisecondi / divisore_); // a running QTimer restarts with it
}

void TemporizzatoreQt::avvia() {
    if (!timer_.isActive())
        timer_.start();
}

} // namespace comunicazione
