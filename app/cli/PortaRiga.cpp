#include "PortaRiga.h"

#include "ErroriPorta.h"

#include <utility>

namespace cli {

void PortaRiga::setDispositivo(const QString& dispositivo) {
    nome_ = dispositivo;
    PortaSeriale::setDispositivo(dispositivo);
}

link::EsitoApertura PortaRiga::apri() {
    const link::EsitoApertura esito = PortaSeriale::apri();
    motivo_.clear();
    if (const auto m = link::messaggioApertura(esito, nome_, descrizioneErrore()))
        motivo_ = QStringLiteral("%1: %2").arg(nome_, m->testo);
    return esito;
}

QString PortaRiga::motivoMancataApertura() {
    return std::exchange(motivo_, QString());
}

} // namespace cli
