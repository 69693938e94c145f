#pragma once

// What a programming sequence (copy, programming, check) did, as records of the installations
// archive, for the window and the command line alike.

#include "Archivio.h"
#include "ProgrammazioneVerificata.h"
#include "Valori.h"

namespace app {

// Records into `impianto` each run of the sequence that touched the unit: the copy as it was
// read (with the customer of `valori`, whose installation it belongs to), then the writing as
// `tipo` (a programming, a verified one, a restore; all but the first were checked):
// riuscita, non riuscita, or differenze when the check found the unit holding other values. A
// sequence that wrote nothing records the copy at most. False at the first record the archive
// refuses (archivio.errore() tells why).
bool registraSequenza(archivio::Archivio& archivio, const archivio::Destinazione& dove,
                      const editor::Valori& valori, archivio::Tipo tipo,
                      const ProgrammazioneVerificata::Resoconto& resoconto);

// Whether the sequence touched the unit, so that registraSequenza() has something to record.
bool sequenzaDaRegistrare(const ProgrammazioneVerificata::Resoconto& resoconto);

// The record of one run, with the image as sent or read, and for a programming cut short the
// last block written and why. The unit was touched: a record the archive refuses is kept
// beside it for its next opening (Archivio::aggiungiOConserva()). A new installation of `dove`
// goes in with the first record.
bool registraCorsa(archivio::Archivio& archivio, const archivio::Destinazione& dove,
                   archivio::Tipo tipo, archivio::Esito esito, const editor::Valori& valori,
                   const image::ImmagineMemoria* immagine, const QString& interruzione = {});

} // namespace app
