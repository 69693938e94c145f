#pragma once

// Which installation of the archive a run of the window goes into: the one that fits the unit's
// code and the customer; when none or several fit, the user chooses.

#include "Archivio.h"
#include "Domande.h"
#include "Valori.h"

#include <QString>
#include <QUuid>

#include <optional>

namespace app {

struct ImpiantoScelto {
    QUuid id;       // empty: nothing is to be recorded
    QString errore; // why nothing is to be recorded, when it is not the user's choice
    // The new installation chosen, not yet written: it goes in with its first record.
    std::optional<archivio::Impianto> nuovo;

    archivio::Destinazione destinazione() const {
        return nuovo ? archivio::Destinazione(*nuovo) : archivio::Destinazione(id);
    }
};

// The installation of `valori`'s unit code and customer (`soloCodice`: of the code alone, for a
// reading, as a unit holds no customer). The only one that fits is taken without a question;
// otherwise `domande` offers the fitting ones (newest activity first, the newest chosen) or,
// when none fits, the unit's installations under other customers, then a new installation
// (chosen when none fits), or not to record `operazione` ("la lettura") at all.
ImpiantoScelto scegliImpianto(archivio::Archivio& archivio, const editor::Valori& valori,
                              bool soloCodice, const QString& operazione, editor::Domande& domande);

} // namespace app
