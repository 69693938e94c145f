#pragma once

#include "IndicatoreAvanzamento.h"

#include <QTextStream>

#include <functional>

namespace cli {

// The progress window of a run without a window: every new status text and every new
// percentage becomes a line on standard error. The colours and "Annulla" have no counterpart.
class IndicatoreRiga : public comunicazione::IndicatoreAvanzamento {
public:
    // `finito` is called once the run is over for whoever watches it: when the window would
    // close, or as soon as the closing text is shown (the window's pause that lets the user
    // read it is of no use here).
    IndicatoreRiga(QTextStream& err, std::function<void()> finito);

    void mostra() override;
    void chiudi() override;
    void setTesto(const QString& testo) override;
    void setFase(comunicazione::Fase) override { percentualeVisibile_ = true; }
    void setPercentuale(int percentuale) override;
    void abilitaAnnulla(bool) override {}
    void ridisegna() override {}

    // From mostra() until the run is over.
    bool inCorso() const { return inCorso_; }
    // The run reached its closing text (" TERMINATA.").
    bool terminata() const { return terminata_; }

private:
    void fine();

    QTextStream& err_;
    std::function<void()> finito_;
    QString testo_;
    int percentuale_ = 0;
    bool percentualeVisibile_ = false;
    bool inCorso_ = false;
    bool terminata_ = false;
};

} // namespace cli
