#pragma once

// The window's first start takes the installer's existing work into the archive: the backup
// copies and the recent files, after one question, asked once in the program's life.

#include "Domande.h"

#include <QStringList>

namespace app {

// Asks, once, whether the copies folder and `recenti` go into the archive, and imports them
// when the answer is yes, then tells how many went in and which files were refused. Nothing is
// asked while there is nothing to import, so the offer waits for the first copy or recent
// file; once asked, whatever the answer, it is never asked again. True when it asked.
bool offriImportazioneIniziale(editor::Domande& domande, const QStringList& recenti);

} // namespace app
