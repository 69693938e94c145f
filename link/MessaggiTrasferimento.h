#pragma once

// The messages a transfer run ends with when it fails.

#include "Domande.h"

#include <QStringList>

namespace comunicazione {

editor::Messaggio messaggioPortaInaccessibile();
// With one more line for each program named in `concorrenti` (see programmiCheOccupanoLePorte)
// that says how to keep it off the port.
editor::Messaggio messaggioNessunaPeriferica(const QStringList& concorrenti = {});
// The port signals bytes but another program reading `dispositivo` takes them.
editor::Messaggio messaggioAltroLettore(const QString& dispositivo);
editor::Messaggio messaggioErrorePeriferica();

} // namespace comunicazione
