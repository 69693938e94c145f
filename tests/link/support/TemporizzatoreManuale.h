#pragma once

#include "Temporizzatore.h"

// A timer that fires only when the test says so. `conteggi` goes up whenever the timer
// begins to count its full interval, so a test sees restarts as well as starts.
class TemporizzatoreManuale : public comunicazione::Temporizzatore {
    Q_OBJECT
public:
    void setIntervallo(int ms) override;
    int intervallo() const override { return intervallo_; }
    void avvia() override;
    void ferma() override { attivo_ = false; }
    bool attivo() const override { return attivo_; }

    // Fires when running, as a running timer's interval running out would; false otherwise.
    bool scatta();

    int conteggi = 0;

private:
    int intervallo_ = 0;
    bool attivo_ = false;
};
