#pragma once

// The progress window of a transfer as the engine drives it: a percentage bar, a status text
// and the "Annulla" button. Colours are red-green-blue values with red in the low byte.

#include <QString>

namespace link {

class IndicatoreAvanzamento {
public:
    virtual ~IndicatoreAvanzamento() = default;

    // Shows the window fresh: bar at 0 without its text, empty status, "Annulla" enabled.
    virtual void mostra() = 0;
    // Closes it; the window's closing gives the main window back to the user.
    virtual void chiudi() = 0;

    virtual void setTesto(const QString& testo) = 0;
    virtual int percentuale() const = 0;
    virtual void setPercentuale(int percentuale) = 0;
    virtual void setColoreRiempimento(int colore) = 0;
    virtual void setColoreTesto(int colore) = 0;
    virtual int coloreSfondo() const = 0;
    virtual void mostraPercentuale(bool mostra) = 0;
    virtual void abilitaAnnulla(bool abilita) = 0;
    // Draws the window now, without letting any other event in.
    virtual void ridisegna() = 0;
};

} // namespace link
