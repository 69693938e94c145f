#pragma once

// Reading and replacing whole files on the system's disk. The system-specific parts live in
// Disco_posix.cpp and Disco_win.cpp.

#include "Esito.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace files {

// Reads at most `massimo` bytes from the regular file at `percorso`. Anything else (a folder,
// a pipe, a device) is refused without waiting for it. A file that opens but cannot be read
// gives Ok with empty `contenuto`.
Esito leggiFile(const QString& percorso, qsizetype massimo, QByteArray& contenuto);

// Replaces the regular file at `percorso` with `contenuto`, or creates it. Links are followed
// and stay links; a target that is no regular file, or whose permissions let nobody write it,
// is refused. The new content goes into a temporary file beside the target, which replaces it
// with the old file's permissions, owner and group once it is whole on the disk. Where no file
// can be made beside it, a target the user may write is rewritten in place; should that fail,
// the old content is written back. On failure the target is left as it was.
Esito scriviFile(const QString& percorso, const QByteArray& contenuto);

// The checks of scriviFile that come before anything is written: Ok where a save of
// `percorso` may go ahead (its folder is there, and so is the right to write there).
Esito verificaScrittura(const QString& percorso);

// Opens the regular file at `percorso` for adding to its end, creating it when it is not there,
// with `file` on it. A folder, a pipe, a device or a socket, directly or through links, is
// refused without waiting for it (a pipe nobody reads would hold the open forever), and so is
// a name the system would take for another one.
Esito apriInAggiunta(const QString& percorso, QFile& file);

// Called once where the process starts: a write beyond the file size limit then fails and is
// reported like any other, rather than ending the program and losing what was not saved.
void ignoraSegnaleLimiteDimensione();

} // namespace files
