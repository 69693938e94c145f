#pragma once

// The technician who works with this program (impostazioni::nomeTecnico, "Tecnico" in
// "Configurazione") as the author of the records this laptop writes into the installations
// archive and of the programming sheets, asked for once.

#include "Domande.h"
#include "NomeTecnico.h"

#include <QString>

namespace app {

using impostazioni::nomeTecnico;
using impostazioni::setNomeTecnico;

// The author of a record written here: the technician, or else the system account; empty when
// neither is known (the archive then takes its own).
QString autoreRegistrazioni();

// Before the first run recorded without a technician set, asks once for the name (an empty
// answer, or none, is not asked again). Whatever the answer, the run is recorded.
void chiediTecnicoUnaVolta(editor::Domande& domande);

} // namespace app
