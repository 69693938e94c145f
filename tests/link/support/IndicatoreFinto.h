#pragma once

#include "IndicatoreAvanzamento.h"

#include <QList>

#include <functional>
#include <optional>

// The progress window as plain values, with a hook into each repaint.
class IndicatoreFinto : public comunicazione::IndicatoreAvanzamento {
public:
    void mostra() override;
    void chiudi() override;
    void setTesto(const QString& t) override { testo = t; }
    void setFase(comunicazione::Fase f) override { fase = f; }
    void setPercentuale(int p) override { percento = p; }
    void abilitaAnnulla(bool a) override { annullaAbilitato = a; }
    void ridisegna() override;

    bool aperto = false;
    int chiusure = 0;
    QString testo;
    int percento = 0;
    std::optional<comunicazione::Fase> fase; // none until the unit has answered
    bool annullaAbilitato = false;
    int ridisegni = 0;
    std::function<void()> allaRidisegna;
};
