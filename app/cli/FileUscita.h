#pragma once

// The files one command-line run reads and writes, so that an output never lands on what the
// same run reads or writes otherwise ("--programma F.krl --copia-sicurezza F.krl" would put
// the unit's old contents over the file being programmed).

#include "RigaDiComando.h"

#include <QList>
#include <QString>

namespace cli {

struct FileCorsa {
    QString opzione;  // the option that names it, as the user wrote it ("--traccia")
    QString percorso; // as given
    bool scritto;     // an output of the run
};

// Every file of the run, the unit's device among them (which the run reads and writes, given
// as `dispositivo`, empty when the run does not talk to the unit). An in-place --converti is
// the one exception: the old file is read whole before the new one replaces it.
QList<FileCorsa> fileDellaCorsa(const Comando& c, const QString& dispositivo);

// The line that refuses the run when an output and another file of the run are one file (by
// resolved path, or device and inode); empty when none are.
QString conflittoFile(const QList<FileCorsa>& file);

} // namespace cli
