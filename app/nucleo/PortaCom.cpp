/*
 * Passes the port's number and its text on from the comunicazione module.
 */
#include "PortaCom.h"

#include "ImpostazioniPorta.h"

namespace app {

int caricaPortaCom() {
    return comunicazione::caricaPortaCom();
}

QString testoPortaCom(int portaCom) {
    return comunicazione::testoStatoPorta(portaCom);
}

} // namespace app
