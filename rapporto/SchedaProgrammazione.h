#pragma once

// What the programming sheet tells beside the parameters: where the values come from, the job
// on the unit (when, by whom, each step with its outcome) and the lines for the signatures.

#include "Valori.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace rapporto {

// One step of the job on the unit.
struct Passo {
    QString operazione; // "Copia di sicurezza", "Programmazione", "Verifica", "Lettura", ...
    QString esito;      // "riuscita", "non riuscita", "3 differenze", ...
};

struct Scheda {
    editor::Valori valori;
    // Where the values come from, as the sheet names them: "File rossi.krl", "Valori della
    // finestra non salvati", "Registrazione 1a2b3c4d dell'archivio".
    QString origine;
    QDateTime quando; // the job on the unit; invalid when the sheet tells only the values
    QString tecnico;  // who did the job; empty when unknown
    QList<Passo> passi;
};

// The sheet of a programming file's values, without a job; an empty name for an unsaved one.
Scheda schedaDelFile(const editor::Valori& valori, const QString& nomeFile);

// The title a sheet's document carries (the PDF's, the print job's).
QString titoloScheda(const Scheda& scheda);

} // namespace rapporto
