#include "Dispositivo.h"

namespace comunicazione {

// Only Linux is known to run services that take serial ports for themselves.
QStringList programmiCheOccupanoLePorte() {
    return {};
}

} // namespace comunicazione
