/*
 * Writes a run's status texts and percentages on standard error, as new lines or as one line
 * rewritten in place. mostra() resets the state and opens the run; the closing text or chiudi(),
 * whichever comes first, ends it through fine(), which calls the callback.
 */
#include "IndicatoreRiga.h"

namespace cli {

IndicatoreRiga::IndicatoreRiga(QTextStream& err, Avanzamento modo, std::function<void()> finito)
    : err_(err), modo_(modo), finito_(std::move(finito)) {}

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
    if (modo_ == Avanzamento::SulTerminale)
        riscriviRiga();
    else
        err_ << testo << Qt::endl;
    if (testo.endsWith(QLatin1String(" TERMINATA."))) {
        terminata_ = true;
        fine();
    }
}

void IndicatoreRiga::setFase(comunicazione::Fase) {
    percentualeVisibile_ = true;
}

void IndicatoreRiga::setPercentuale(int percentuale) {
    if (percentuale == percentuale_)
        return;
    // Stored even while hidden, so that the first rewrite after setFase shows the current value.
    percentuale_ = percentuale;
    if (!percentualeVisibile_)
        return;
    if (modo_ == Avanzamento::SulTerminale)
        riscriviRiga();
    else if (modo_ == Avanzamento::Percentuali)
        err_ << QStringLiteral("%1%").arg(percentuale, 3) << Qt::endl;
}

// Back to the line's start, the new text, blanks over what is left of a longer one. Plain
// characters only: every terminal and Windows' console take them.
void IndicatoreRiga::riscriviRiga() {
    QString riga = testo_;
    if (percentualeVisibile_ && !testo_.endsWith(QLatin1String(" TERMINATA.")))
        riga += QStringLiteral(" %1%").arg(percentuale_, 3);
    const qsizetype lunghezza = riga.size();
    if (lunghezza < lunghezzaRiga_)
        riga += QString(lunghezzaRiga_ - lunghezza, QLatin1Char(' '));
    err_ << '\r' << riga;
    err_.flush();
    // At least 1 even for an empty text: 0 means that no line is open, and interrompiRiga would
    // then skip its newline.
    lunghezzaRiga_ = qMax<qsizetype>(lunghezza, 1);
}

void IndicatoreRiga::interrompiRiga() {
    if (lunghezzaRiga_ == 0)
        return;
    err_ << Qt::endl;
    lunghezzaRiga_ = 0;
}

void IndicatoreRiga::fine() {
    if (!inCorso_)
        return;
    interrompiRiga();
    // Cleared before the callback, so that a chiudi() after the closing text, or from within the
    // callback, does not report the end twice.
    inCorso_ = false;
    if (finito_)
        finito_();
}

} // namespace cli
