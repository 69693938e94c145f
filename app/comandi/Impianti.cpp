// "Impianti...": the installations archive's window.

#include "Contesto.h"

namespace app::comandi {

void impianti(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.mostraImpianti();
}

} // namespace app::comandi
