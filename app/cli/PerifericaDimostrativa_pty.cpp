/*
 * Plays the demonstration unit by passing each request on to a SimulatorePty held in Stato, which
 * keeps that type out of the header.
 */
#include "PerifericaDimostrativa.h"

#include "SimulatorePty.h"

namespace cli {

struct PerifericaDimostrativa::Stato {
    simulatore::SimulatorePty unita;
};

PerifericaDimostrativa::PerifericaDimostrativa() : s_(std::make_unique<Stato>()) {}

// Defined here, where Stato is complete, because the unique_ptr has to delete it.
PerifericaDimostrativa::~PerifericaDimostrativa() = default;

bool PerifericaDimostrativa::disponibile() {
    return true;
}

bool PerifericaDimostrativa::avvia(QString& errore, const simulatore::Opzioni& opzioni) {
    if (s_->unita.avvia(opzioni))
        return true;
    errore =
        QStringLiteral("Impossibile avviare la periferica simulata: %1").arg(s_->unita.errore());
    return false;
}

QString PerifericaDimostrativa::dispositivo() const {
    // A unit that is not active gives an empty path.
    return s_->unita.attivo() ? s_->unita.percorsoDispositivo() : QString();
}

QByteArray PerifericaDimostrativa::memoria() const {
    return s_->unita.memoria();
}

} // namespace cli
