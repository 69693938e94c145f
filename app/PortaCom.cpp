/*
 * Forwards the port setting and its status text from the link namespace.
 */
#include "PortaCom.h"

#include "ImpostazioniPorta.h"

namespace app {

int caricaPortaCom() {
    return link::caricaPortaCom();
}

QString testoPortaCom(int portaCom) {
    return link::testoStatoPorta(portaCom);
}

} // namespace app
