#pragma once

// The progress window of a transfer as the engine drives it: the run's phase, its percentage,
// a status text and the "Annulla" button. How a phase and a percentage look (colours, when the
// percentage text changes colour) is the window's business.

#include <QString>

namespace comunicazione {

// What a run is doing once the unit has answered.
enum class Fase {
    Programmazione, // blocks are being written into the unit
    Lettura,        // blocks are being read from the unit
};

class IndicatoreAvanzamento {
public:
    virtual ~IndicatoreAvanzamento() = default;

    // Shows the window fresh: bar at 0 without its text, empty status, "Annulla" enabled.
    virtual void mostra() = 0;
    // Closes it; the window's closing gives the main window back to the user.
    virtual void chiudi() = 0;

    virtual void setTesto(const QString& testo) = 0;
    // The unit has answered and the run is in `fase`: the percentage shows from now on.
    virtual void setFase(Fase fase) = 0;
    // 0 to 100.
    virtual void setPercentuale(int percentuale) = 0;
    virtual void abilitaAnnulla(bool abilita) = 0;
    // Draws the window now, without letting any other event in.
    virtual void ridisegna() = 0;
};

} // namespace comunicazione
