/*
 * Stands in where there are no pseudo-terminals: avvia() fails with a fixed text, and the device
 * and the memory stay empty.
 */
#include "PerifericaDimostrativa.h"

namespace cli {

// Empty but complete, as the unique_ptr's destructor requires.
struct PerifericaDimostrativa::Stato {};

PerifericaDimostrativa::PerifericaDimostrativa() = default;

PerifericaDimostrativa::~PerifericaDimostrativa() = default;

bool PerifericaDimostrativa::disponibile() {
    return false;
}

bool PerifericaDimostrativa::avvia(QString& errore, const simulatore::Opzioni&) {
    errore = testoNonDisponibile();
    return false;
}

QString PerifericaDimostrativa::dispositivo() const {
    return {};
}

QByteArray PerifericaDimostrativa::memoria() const {
    return {};
}

} // namespace cli
