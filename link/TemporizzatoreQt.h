#pragma once

#include "Temporizzatore.h"

#include <QTimer>

namespace comunicazione {

// The event loop's timer. `divisore` shortens every interval by that factor, so that the
// tests on a real line need not wait for the unit's full time-outs.
class TemporizzatoreQt : public Temporizzatore {
    Q_OBJECT
public:
    explicit TemporizzatoreQt(int divisore = 1, QObject* parent = nullptr);

    void setIntervallo(int millisecondi) override;
    int intervallo() const override { return intervallo_; }
    void avvia() override;
    void ferma() override { timer_.stop(); }
    bool attivo() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    int divisore_;
    int intervallo_ = 0;
};

} // namespace comunicazione
