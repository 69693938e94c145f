#pragma once

// The folder the file dialogs start in: the folder of the last programming file opened or
// saved, kept in the per-user settings store between runs. Before any, on Linux the program's
// own folder when it lies in the user's own space (a copy unpacked in the home folder),
// otherwise the user's documents folder, or the home folder where there is none: an installed
// program lives among the system's folders, which are no place for an installer's files, not
// even root's. On Windows always the documents folder, as Windows' own programs do. Every file
// dialog of the program starts there.

#include <QString>

namespace app {

QString cartellaIniziale();

// A file was opened or saved: the next dialog starts in its folder.
void ricordaCartella(const QString& percorsoFile);

// Before any file: `cartellaProgramma` when the user may write there and it is no system
// folder (not on Windows), else the documents or the home folder.
QString cartellaPredefinita(const QString& cartellaProgramma);

// A folder of the system or of the installed programs, on Linux or Windows, or a root folder.
bool cartellaDiSistema(const QString& cartella);

} // namespace app
