#pragma once

// A record that could not go into the archive after the unit was touched is never lost: it
// waits in a folder beside the archive's file (archivio.sqlite.in-attesa), one file each, and
// the next opening that can write the archive writes it there and takes it off the folder.
// Two programs opening at once write each record once: a record whose id the archive holds is
// not written again.

#include "Archivio.h"

#include <QString>

#include <optional>

namespace archivio {

QString cartellaInAttesa(const QString& percorsoArchivio);

// Writes the record (with `nuovo`, the installation it creates); when the archive refuses it,
// keeps it waiting. False when it was not written now; `messaggio` then tells the user why and
// whether it waits, and where (`conservata`, when given, tells whether it does). A record that
// is no programming record is refused, not kept.
bool registraOConserva(Archivio& archivio, Registrazione& r, const std::optional<Impianto>& nuovo,
                       QString& messaggio, bool* conservata = nullptr);

// Writes into the open archive the records waiting beside it; gives how many went in now.
int scriviRegistrazioniInAttesa(Archivio& archivio);

} // namespace archivio
