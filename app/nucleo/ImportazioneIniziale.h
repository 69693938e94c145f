#pragma once

// The window's first start takes the installer's existing work into the archive: the backup
// copies and the recent files, after one question, at the start that makes the archive.

#include "Domande.h"

#include <QStringList>

namespace app {

// What a start finds before anything has touched the archive.
struct ImportazioneIniziale {
    bool offerta = false; // this start made the archive, and work from before it is there
    QStringList recenti;  // the recent files that are there
};

// At the window's start, before it opens any file: makes the archive when it is not there yet,
// so that a later start never offers again; the offer is due when this start made it and
// there are copies or recent files (`recenti`, as the start found them) from before.
ImportazioneIniziale preparaImportazioneIniziale(const QStringList& recenti);

// Asks whether the copies folder and `recenti` go into the archive, and imports them when the
// answer is yes, then tells how many went in and which files were refused or left out.
void offriImportazioneIniziale(editor::Domande& domande, const QStringList& recenti);

} // namespace app
