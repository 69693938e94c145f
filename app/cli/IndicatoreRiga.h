#pragma once

#include "IndicatoreAvanzamento.h"

#include <QTextStream>

#include <functional>

namespace cli {

// How a run's progress shows on standard error.
enum class Avanzamento {
    Passi,        // a line for each new status text ("ATTENDERE...", the outcome): a file, a pipe
    SulTerminale, // one line rewritten in place, status text and percentage: a terminal
    Percentuali,  // a line for each new status text and each new percentage (--avanzamento)
};

// The progress window of a run without a window: its status texts and percentages on standard
// error as `modo` says. The colours and "Annulla" have no counterpart.
class IndicatoreRiga : public comunicazione::IndicatoreAvanzamento {
public:
    // `finito` is called once the run is over for whoever watches it: when the window would
    // close, or as soon as the closing text is shown (the window's pause that lets the user
    // read it is of no use here).
    IndicatoreRiga(QTextStream& err, Avanzamento modo, std::function<void()> finito);

    void mostra() override;
    void chiudi() override;
    void setTesto(const QString& testo) override;
    void setFase(comunicazione::Fase) override;
    void setPercentuale(int percentuale) override;
    void abilitaAnnulla(bool) override {}
    void ridisegna() override {}

    // Ends the line rewritten in place, so that another text written on standard error (a
    // message of the run) stands on a line of its own.
    void interrompiRiga();

    // From mostra() until the run is over.
    bool inCorso() const { return inCorso_; }
    // The run reached its closing text (" TERMINATA.").
    bool terminata() const { return terminata_; }

private:
    void riscriviRiga();
    void fine();

    QTextStream& err_;
    Avanzamento modo_;
    std::function<void()> finito_;
    QString testo_;
    int percentuale_ = 0;
    bool percentualeVisibile_ = false;
    bool inCorso_ = false;
    bool terminata_ = false;
    qsizetype lunghezzaRiga_ = 0; // of the line in place; 0 when none is open
};

} // namespace cli
