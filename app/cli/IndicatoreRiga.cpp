/*
 * Prints a run's progress as lines on a text stream and calls back once per run, on a text ending
 * in " TERMINATA." or on closing.
 */
#include "IndicatoreRiga.h"

namespace cli {

IndicatoreRiga::IndicatoreRiga(QTextStream& err, std::function<void()> finito)
    : err_(err), finito_(std::move(finito)) {}

void IndicatoreRiga::mostra() {
    testo_.clear();
    percentuale_ = 0;
    percentualeVisibile_ = false;
    terminata_ = false;
    inCorso_ = true;
}

void IndicatoreRiga::chiudi() {
    fine();
}

void IndicatoreRiga::setTesto(const QString& testo) {
    if (testo == testo_)
        return;
    testo_ = testo;
    err_ << testo << Qt::endl;
    if (testo.endsWith(QLatin1String(" TERMINATA."))) {
        terminata_ = true;
        fine();
    }
}

void IndicatoreRiga::setPercentuale(int percentuale) {
    if (percentuale == percentuale_)
        return;
    // Recorded even while hidden, so a later call with the same value prints nothing.
    percentuale_ = percentuale;
    if (percentualeVisibile_)
        err_ << QStringLiteral("%1%").arg(percentuale, 3) << Qt::endl;
}

void IndicatoreRiga::fine() {
    if (!inCorso_)
        return;
    // Cleared before the callback, so a chiudi() made from inside it returns at once.
    inCorso_ = false;
    if (finito_)
        finito_();
}

} // namespace cli
