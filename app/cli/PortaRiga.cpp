/*
 * Opens the port through the base class and keeps the reason of a failure.
 */
#include "PortaRiga.h"

#include "ErroriPorta.h"

#include <utility>

namespace cli {

comunicazione::EsitoApertura PortaRiga::apri() {
    const comunicazione::EsitoApertura esito = PortaSeriale::apri();
    motivo_.clear();
    if (const auto m = comunicazione::messaggioApertura(diagnosi()))
        motivo_ = QStringLiteral("%1: %2").arg(dispositivo(), m->testo);
    return esito;
}

QString PortaRiga::motivoMancataApertura() {
    // Handing out the reason empties it, so a second call gets nothing.
    return std::exchange(motivo_, QString());
}

} // namespace cli
