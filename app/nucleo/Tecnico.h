#pragma once

// The technician who works with this program: a setting ("Tecnico" in "Configurazione"), the
// author of the records this laptop writes into the installations archive and the name on the
// programming sheets.

#include "Domande.h"

#include <QString>

namespace app {

// The technician's name as set; empty when it never was.
QString nomeTecnico();
void setNomeTecnico(const QString& nome);

// The author of a record written here: the technician, or else the system account; empty when
// neither is known (the archive then takes its own).
QString autoreRegistrazioni();

// Before the first run recorded without a technician set, asks once for the name (an empty
// answer, or none, is not asked again). Whatever the answer, the run is recorded.
void chiediTecnicoUnaVolta(editor::Domande& domande);

} // namespace app
