#pragma once

// Taking the programming files found below a folder into the archive.

#include "Archivio.h"
#include "CartellaDaImportare.h"
#include "Esito.h"

#include <QList>

#include <QString>

#include <functional>

namespace archivio {

struct FileRifiutato {
    QString percorso;
    files::Esito motivo;
    files::CampoRifiutato campo; // the text field that made the reader refuse it, if one did
};

struct EsitoImportazione {
    int registrati = 0;               // files that became records
    int giaPresenti = 0;              // files whose programming the installation already held
    QList<FileRifiutato> illeggibili; // each file the reader refused, never half taken in
    QList<VoceSaltata> saltate;       // each entry of the folder left out, and why
    QString errore;                   // the archive refused a write: the import stopped there
};

// Every ".krl" below `cartella` (links to folders are not followed), in name order, becomes a
// record of the installation of its customer and unit code, made when there is none. A file
// named as the backup copies are (periferica_AAAA-MM-GG_hh-mm-ss.krl) is a backup copy of that
// time; any other is an import dated by the file's last change. A programming the installation
// already holds as the same kind is not added again, nor a backup copy the archive holds
// already, so importing twice adds nothing. What the folder holds that cannot be taken in
// (fileDaImportare()) is listed in `saltate`. `avanzamento` hears of each file done, with the
// total.
EsitoImportazione importaCartella(Archivio& archivio, const QString& cartella,
                                  const std::function<void(int, int)>& avanzamento = {});

// One file: true when it went in or was already there; `esito` counts it.
bool importaFile(Archivio& archivio, const QString& percorso, EsitoImportazione& esito);

} // namespace archivio
