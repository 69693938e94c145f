#pragma once

// The unit simulator on a thread of its own, with its own event loop, so that its pace on the
// line does not wait for the engine's event loop.

#include "Opzioni.h"

#include <QString>
#include <QThread>

namespace simulatore {
class SimulatorePty;
}

namespace bench {

class SimulatoreInFilo {
public:
    SimulatoreInFilo();
    ~SimulatoreInFilo();

    // False when no pseudo-terminal could be had.
    bool avvia(const simulatore::Opzioni& opzioni);
    QString percorsoDispositivo() const { return percorso_; }

    SimulatoreInFilo(const SimulatoreInFilo&) = delete;
    SimulatoreInFilo& operator=(const SimulatoreInFilo&) = delete;

private:
    QThread filo_;
    QObject* contesto_; // lives on filo_
    simulatore::SimulatorePty* simulatore_ = nullptr;
    QString percorso_;
};

} // namespace bench
