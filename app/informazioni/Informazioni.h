#pragma once

// The About box "Informazioni": the program's name and version, the units it programs, the
// systems it runs on, two pictures and "OK".

#include "DialogoModale.h"

class QLabel;

namespace finestre {
class ScalaTwips;
}

namespace app {

class Informazioni : public finestre::DialogoModale {
    Q_OBJECT
public:
    explicit Informazioni(QWidget* parent = nullptr);

private:
    void creaEtichette(const finestre::ScalaTwips& scala);
    void creaLinea(const finestre::ScalaTwips& scala);
    void creaImmagini(const finestre::ScalaTwips& scala);
    void creaPulsante(const finestre::ScalaTwips& scala);
};

} // namespace app
