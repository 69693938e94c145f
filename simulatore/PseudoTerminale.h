#pragma once

// Opening the unit's end of a pseudo-terminal (POSIX only).

#include <QString>

namespace simulatore {

struct PseudoTerminale {
    int master = -1;  // the unit's end: raw, non-blocking, closed on exec
    QString percorso; // the other end's device, for the PC's serial port
};

// Opens a pseudo-terminal in raw mode at 9600 bit/s. The PC's end stays closed until the PC
// opens it, as an unplugged port would be. False, with errno set, when none can be opened.
bool apriPseudoTerminale(PseudoTerminale& pty);

} // namespace simulatore
