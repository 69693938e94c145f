#pragma once

// The program's per-user data folder (safety copies, line traces, the installations archive):
// the system's local one (~/.local/share/programmatore, %LOCALAPPDATA%\programmatore), or the
// folder the environment variable PROGRAMMATORE_DATI names. On Windows the data stay out of
// the roaming profile, which a company may keep on a network share, where SQLite's log does
// not work; earlier versions kept them there (%APPDATA%\programmatore).

#include <QString>

namespace impostazioni {

QString cartellaDati();

// Where the data folder was before, when it was elsewhere (Windows' roaming profile), else
// empty.
QString cartellaDatiPrecedente();

// Moves the archive (with its log and its copies before an update), the safety copies and the
// line traces from `da` to `a` when `da` holds an archive and `a` none: the line for the user
// that says where they went, or why they stayed; empty when there was nothing to move. A move
// that fails half-way puts back what it had moved.
QString spostaDatiPrecedenti(const QString& da, const QString& a);

// The same from the earlier folder to this one, at the program's start; nothing when
// PROGRAMMATORE_DATI names the folder.
QString spostaDatiPrecedenti();

} // namespace impostazioni
