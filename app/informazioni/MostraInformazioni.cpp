#include "MostraInformazioni.h"

#include "Informazioni.h"
#include "Puntatore.h"

namespace app {

void mostraInformazioni(QWidget* genitore) {
    const finestre::Clessidra occupato; // the box shows the arrow once it is loaded
    Informazioni finestra(genitore);
    finestra.exec();
}

} // namespace app
