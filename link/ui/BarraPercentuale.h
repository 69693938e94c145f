#pragma once

// A sunken panel filled from the left up to a percentage, with the percentage as text in the
// middle when it is switched on.

#include <QWidget>

namespace comunicazione {

class BarraPercentuale : public QWidget {
    Q_OBJECT
public:
    explicit BarraPercentuale(QWidget* parent = nullptr);

    int percentuale() const { return percentuale_; }
    void setPercentuale(int percentuale);
    int coloreRiempimento() const { return riempimento_; }
    void setColoreRiempimento(int colore);
    int coloreTesto() const { return testo_; }
    void setColoreTesto(int colore);
    int coloreSfondo() const;
    bool testoVisibile() const { return testoVisibile_; }
    void setTestoVisibile(bool visibile);

    QSize sizeHint() const override { return {300, 24}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int percentuale_ = 0;
    int riempimento_ = 0xFF0000;
    int testo_ = 0;
    bool testoVisibile_ = false;
};

} // namespace comunicazione
