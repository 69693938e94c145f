#pragma once

#include "ComandiPeriferica.h"
#include "Domande.h"

#include <QObject>

#include <memory>

namespace link {
class Collegamento;
}

namespace app {

class Form1;

// The main window's commands towards the unit, carried out by the serial link: the image is
// built from the window's parameter set and a read image is put back into it.
class PerifericaCollegata : public QObject, public ComandiPeriferica {
    Q_OBJECT
public:
    PerifericaCollegata(Form1& finestra, editor::Domande& domande, int divisoreTempi = 1);
    ~PerifericaCollegata() override;

    void programma() override;
    void carica() override;
    void configura() override;
    void testIngressiUscite() override;

    link::Collegamento& collegamento() { return *collegamento_; }

private:
    Form1& finestra_;
    editor::Domande& domande_;
    std::unique_ptr<link::Collegamento> collegamento_;
};

} // namespace app
