#pragma once

// The About box "Informazioni": the program's name and version, the units it programs, the
// systems it runs on, two pictures and "OK".

#include "DialogoModale.h"

class QLabel;

namespace app {

class ScalaTwips;

class Informazioni : public editor::DialogoModale {
    Q_OBJECT
public:
    explicit Informazioni(QWidget* parent = nullptr);

private:
    void creaEtichette(const ScalaTwips& scala);
    void creaLinea(const ScalaTwips& scala);
    void creaImmagini(const ScalaTwips& scala);
    void creaPulsante(const ScalaTwips& scala);
};

} // namespace app
