#pragma once

// The technician who works with this program ("Tecnico" in "Configurazione"): the name that
// signs the records this computer writes into the installations archive and the programming
// sheets.

#include <QString>

namespace impostazioni {

// The name as set, trimmed; empty when it never was.
QString nomeTecnico();
void setNomeTecnico(const QString& nome);

} // namespace impostazioni
