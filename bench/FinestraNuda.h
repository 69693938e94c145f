#pragma once

// The floor of the start-up figure: a main window with a tab control of seven pages holding
// as many controls of each kind as the real main window, with no logic behind them.

#include <QMainWindow>

namespace bench {

// How many controls of each kind a window holds, counted as a user sees them (the parts
// inside a combo box or a scrolling text are not counted apart).
struct ConteggioControlli {
    int campi = 0;     // one-line text fields
    int testi = 0;     // scrolling text fields
    int spunte = 0;    // check boxes
    int opzioni = 0;   // option buttons
    int liste = 0;     // drop-down lists
    int pulsanti = 0;  // push buttons
    int etichette = 0; // labels
    int cornici = 0;   // frames and group boxes

    int totale() const {
        return campi + testi + spunte + opzioni + liste + pulsanti + etichette + cornici;
    }
};

ConteggioControlli contaControlli(const QWidget& finestra);

class FinestraNuda : public QMainWindow {
public:
    explicit FinestraNuda(const ConteggioControlli& conteggio);
};

} // namespace bench
