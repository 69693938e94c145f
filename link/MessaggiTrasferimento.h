#pragma once

// The messages a transfer run ends with when it fails.

#include "Domande.h"

namespace link {

editor::Messaggio messaggioPortaInaccessibile();
editor::Messaggio messaggioNessunaPeriferica();
editor::Messaggio messaggioErrorePeriferica();

} // namespace link
