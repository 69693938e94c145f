#include "Periferica.h"

namespace simulatore {

Periferica::Periferica(const Opzioni& opzioni)
    : opzioni_(opzioni), memoria_(kDimensioneMemoria, char(255)) {}

QList<Invio> Periferica::ricevi(const QByteArray&) {
    return {};
}
QList<Invio> Periferica::attesa() {
    return {};
}
QList<Invio> Periferica::ingresso(int, int) {
    return {};
}
void Periferica::setMemoria(const QByteArray& memoria) {
    memoria_ = memoria;
}

} // namespace simulatore
