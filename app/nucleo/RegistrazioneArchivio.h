#pragma once

// The window's runs recorded into the installations archive, unless the user turned it off
// ("Registra nell'archivio", kept between runs).

#include "ProgrammazioneVerificata.h"
#include "Valori.h"

#include <QString>
#include <QUuid>

namespace app {

bool registrazioneAttiva();
void setRegistrazioneAttiva(bool attiva);

// Records the sequence into the installation of the programming's unit code and customer: the
// newest of several, a new one when none fits. Empty when it went in or recording is off;
// otherwise why not, for the user.
QString registraNellArchivio(const editor::Valori& valori, bool verifica,
                             const ProgrammazioneVerificata::Resoconto& resoconto);

// A restore of a record's image, recorded into the record's own installation whether recording
// is on or not: it was asked from the archive.
QString registraRipristino(const QUuid& impianto, const editor::Valori& valori,
                           const ProgrammazioneVerificata::Resoconto& resoconto);

} // namespace app
