#pragma once

// The folder the file dialogs start in: the folder of the last programming file opened or
// saved, kept in the per-user settings store between runs. Before any, the program's own
// folder where the user may write into it (a copy unpacked on the desktop), otherwise the
// user's documents folder (an installed program lives where only the administrator writes).

#include <QString>

namespace app {

QString cartellaIniziale();

// A file was opened or saved: the next dialog starts in its folder.
void ricordaCartella(const QString& percorsoFile);

// Before any file: `cartellaProgramma` when a file can be made there, else the documents.
QString cartellaPredefinita(const QString& cartellaProgramma);

} // namespace app
