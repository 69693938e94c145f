#pragma once

#include "RigaDiComando.h"

#include <QTextStream>

namespace cli {

// Diversa: after --verifica or --ripristina, the unit holds something other than what was sent.
enum StatoUscita { Riuscito = 0, NonRiuscito = 1, RigaErrata = 2, Diversa = 3 };

// Runs an action that needs no window; gives the exit status.
int esegui(const Comando& c, QTextStream& out, QTextStream& err);

} // namespace cli
