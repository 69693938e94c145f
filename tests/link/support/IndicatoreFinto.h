#pragma once

#include "IndicatoreAvanzamento.h"

#include <functional>

// The progress window as plain values, with a hook into each repaint.
class IndicatoreFinto : public link::IndicatoreAvanzamento {
public:
    static constexpr int kSfondo = 0xC0C0C0;

    void mostra() override;
    void chiudi() override;
    void setTesto(const QString& t) override { testo = t; }
    int percentuale() const override { return percento; }
    void setPercentuale(int p) override { percento = p; }
    void setColoreRiempimento(int c) override { coloreRiempimento = c; }
    void setColoreTesto(int c) override { coloreTesto = c; }
    int coloreSfondo() const override { return kSfondo; }
    void mostraPercentuale(bool m) override { percentualeVisibile = m; }
    void abilitaAnnulla(bool a) override { annullaAbilitato = a; }
    void ridisegna() override;

    bool aperto = false;
    int chiusure = 0;
    QString testo;
    int percento = 0;
    int coloreRiempimento = 0;
    int coloreTesto = 0;
    bool percentualeVisibile = false;
    bool annullaAbilitato = false;
    int ridisegni = 0;
    std::function<void()> allaRidisegna;
};
