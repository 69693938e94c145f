/*
 * Gives the simulator a thread and event loop of its own: `contesto_` lives there, and the calls
 * that create, start and delete the simulator are queued to it.
 */
#include "SimulatoreInFilo.h"

#include "SimulatorePty.h"

namespace bench {

SimulatoreInFilo::SimulatoreInFilo() : contesto_(new QObject) {
    contesto_->moveToThread(&filo_);
    filo_.start();
}

SimulatoreInFilo::~SimulatoreInFilo() {
    // The simulator's timers belong to its thread: it is made and destroyed there.
    QMetaObject::invokeMethod(
        contesto_,
        [this] {
            delete simulatore_;
            delete contesto_;
        },
        Qt::BlockingQueuedConnection);
    filo_.quit();
    filo_.wait();
}

bool SimulatoreInFilo::avvia(const simulatore::Opzioni& opzioni) {
    bool riuscito = false;
    // Blocking, so that `riuscito` and `percorso_` are set on return; called from filo_ itself it
    // would deadlock.
    QMetaObject::invokeMethod(
        contesto_,
        [&] {
            simulatore_ = new simulatore::SimulatorePty;
            riuscito = simulatore_->avvia(opzioni);
            percorso_ = simulatore_->percorsoDispositivo();
        },
        Qt::BlockingQueuedConnection);
    return riuscito;
}

} // namespace bench
