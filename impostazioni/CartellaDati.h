#pragma once

// The program's per-user data folder (safety copies, line traces, the installations archive):
// the system's (~/.local/share/programmatore, %APPDATA%\programmatore), or the folder the
// environment variable PROGRAMMATORE_DATI names.

#include <QString>

namespace impostazioni {

QString cartellaDati();

} // namespace impostazioni
