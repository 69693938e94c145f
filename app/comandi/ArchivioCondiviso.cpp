// "Archivio condiviso..." and "Sincronizza": the team's server and the sync with it.

#include "Contesto.h"

namespace app::comandi {

void archivioCondiviso(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.mostraArchivioCondiviso();
}

void sincronizza(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.sincronizzaArchivio();
}

} // namespace app::comandi
