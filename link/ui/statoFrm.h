#pragma once

// The progress window of a transfer: the bar SSPanel1, the status text Label1 and "Annulla".
// It has no close box; only the engine closes it.

#include "IndicatoreAvanzamento.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace comunicazione {

class BarraPercentuale;

class statoFrm : public QWidget, public IndicatoreAvanzamento {
    Q_OBJECT
public:
    explicit statoFrm(QWidget* parent = nullptr);

    void mostra() override;
    void chiudi() override;
    void setTesto(const QString& testo) override;
    void setFase(Fase fase) override;
    void setPercentuale(int percentuale) override;
    void abilitaAnnulla(bool abilita) override;
    int percentuale() const;
    void ridisegna() override;

    // A line above the bar for a sequence of runs ("Passo 2 di 3: programmazione"); it stays
    // from one run to the next and is hidden while empty.
    void setPassaggio(const QString& testo);

signals:
    void annullaPremuto();
    // The window has closed, whatever closed it.
    void chiuso();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void aggiornaColoreTesto();

    QLabel* passaggio_;
    BarraPercentuale* SSPanel1_;
    QLabel* Label1_;
    QPushButton* Command1_;
    bool chiusuraConsentita_ = false;
};

} // namespace comunicazione
