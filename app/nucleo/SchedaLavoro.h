#pragma once

// The programming sheet of a job: of the window's values after a run on the unit, of a record
// of the installations archive with the steps recorded with it.

#include "Archivio.h"
#include "ProgrammazioneVerificata.h"
#include "SchedaProgrammazione.h"

#include <QUuid>

#include <optional>

namespace app {

class Documento;

// The steps of a sequence (a programming `tipo` with its copy and check, a restore) as the
// sheet lists them, each with its outcome.
QList<rapporto::Passo> passiSequenza(archivio::Tipo tipo,
                                     const ProgrammazioneVerificata::Resoconto& resoconto);
// The step of one plain run: a programming or a reading.
rapporto::Passo passoCorsa(archivio::Tipo tipo, bool riuscita);

// Where the window's values come from, as the sheet names them: the file, or values the
// window holds unsaved.
QString origineFinestra(const Documento& documento);

// The sheet of the window: of its last job when the values are still those of that job,
// otherwise of the values alone.
rapporto::Scheda schedaDellaFinestra(const Documento& documento);

// The sheet of an archive's record: the installation's unit and customer, the record's time
// and author, its steps (a copy recorded by the same author just before a programming or a
// restore is its first step; a check's differences are counted again from the image the check
// read). Nothing when the record is not there or holds no readable programming.
std::optional<rapporto::Scheda> schedaDellaRegistrazione(const archivio::Archivio& archivio,
                                                         const QUuid& id);

} // namespace app
