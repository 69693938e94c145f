#include "MostraInformazioni.h"

#include "Clessidra.h"
#include "Informazioni.h"

namespace app {

void mostraInformazioni(QWidget* genitore) {
    editor::mostraClessidra();
    Informazioni finestra(genitore);
    finestra.exec();
}

} // namespace app
