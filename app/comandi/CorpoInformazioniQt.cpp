// "Informazioni su Qt": the program is built on Qt, whose licence (LGPLv3) asks that its users
// can see which Qt it uses and under which terms.

#include "Contesto.h"

namespace app::comandi {

void informazioniQt(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.mostraInformazioniQt();
}

} // namespace app::comandi
