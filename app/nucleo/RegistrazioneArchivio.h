#pragma once

// The window's runs recorded into the installations archive, unless the user turned it off
// ("Registra nell'archivio", kept between runs).

#include "Domande.h"
#include "ProgrammazioneVerificata.h"
#include "Tipi.h"
#include "Valori.h"

#include <QString>
#include <QUuid>

namespace app {

bool registrazioneAttiva();
void setRegistrazioneAttiva(bool attiva);

// Records the sequence (a programming, a verified one, the restore of a backup copy) into the
// installation of the programming's unit code and customer; when none or several fit,
// `domande` asks which (or a new one, or none). Empty when it went in, the user chose not to
// record it, or recording is off; otherwise why not, for the user.
QString registraNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                             const ProgrammazioneVerificata::Resoconto& resoconto,
                             editor::Domande& domande);

// The restore of a backup copy from the list of copies, recorded into the installation that
// holds that copy (by its image or its bytes); when none does, as registraNellArchivio().
QString registraRipristinoCopia(const editor::Valori& valori,
                                const image::ImmagineMemoria& immagine,
                                const ProgrammazioneVerificata::Resoconto& resoconto,
                                editor::Domande& domande);

// One plain run of the window: a programming with the image sent, or a reading with the image
// read. A reading's installation is found by the unit's code alone: a unit holds no customer.
QString registraCorsaNellArchivio(const editor::Valori& valori, archivio::Tipo tipo,
                                  archivio::Esito esito, const image::ImmagineMemoria& immagine,
                                  editor::Domande& domande, const QString& interruzione = {});

// A restore of a record's image, recorded into the record's own installation whether recording
// is on or not: it was asked from the archive.
QString registraRipristino(const QUuid& impianto, const editor::Valori& valori,
                           const ProgrammazioneVerificata::Resoconto& resoconto);

} // namespace app
