#pragma once

#include "RigaDiComando.h"

#include <QTextStream>

namespace cli {

// Diversa: after --verifica or --ripristina, the unit holds something other than what was sent.
enum StatoUscita { Riuscito = 0, NonRiuscito = 1, RigaErrata = 2, Diversa = 3 };

// Runs an action that needs no window; gives the exit status.
int esegui(const Comando& c, QTextStream& out, QTextStream& err);

// Flushes standard output and standard error at the end of a run. A write that failed on either
// (a full disk, a closed terminal) turns the run's exit status into a failure, told on standard
// error while it can be: 1, or 2 for --confronta, whose 1 means that the two differ.
int chiudiUscite(int stato, const Comando& c, QTextStream& out, QTextStream& err);

} // namespace cli
