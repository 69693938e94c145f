#include "PortaRiga.h"

#include "ErroriPorta.h"

#include <utility>

namespace cli {

link::EsitoApertura PortaRiga::apri() {
    const link::EsitoApertura esito = PortaSeriale::apri();
    motivo_.clear();
    if (const auto m = link::messaggioApertura(diagnosi()))
        motivo_ = QStringLiteral("%1: %2").arg(dispositivo(), m->testo);
    return esito;
}

QString PortaRiga::motivoMancataApertura() {
    return std::exchange(motivo_, QString());
}

} // namespace cli
