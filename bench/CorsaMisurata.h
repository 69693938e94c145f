#pragma once

// One programming or reading run of the real transfer engine through the real serial port, as
// the program makes it, with its clock: when the unit's first "A" came, when the run ended,
// the bytes both sides sent in between, and the CPU time of the thread it ran on.

#include <QString>

namespace bench {

struct EsitoCorsa {
    bool riuscita = false;
    QString errore;       // what ended a failed run
    double durataUs = 0;  // from the first "A" to the end ("... TERMINATA.")
    qint64 byteLinea = 0; // bytes both sides sent in that time
    double cpuUs = -1;    // this thread's CPU time from the start to the end; -1: unknown
};

enum class Operazione { Programmazione, Lettura };

// Runs the operation against the unit on `dispositivo`, at most `massimoMs` long.
EsitoCorsa corsa(const QString& dispositivo, Operazione operazione, int massimoMs = 30000);

} // namespace bench
