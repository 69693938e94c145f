#include "Dispositivo.h"

namespace link {

// Only Linux is known to run services that take serial ports for themselves.
QStringList programmiCheOccupanoLePorte() {
    return {};
}

} // namespace link
