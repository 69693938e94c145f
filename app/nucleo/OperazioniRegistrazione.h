#pragma once

// What the installer does with a record of the installations archive: open it, export it,
// compare two, write one back into the unit. Every question and file dialog goes through
// editor::Domande, so that the window shows them and tests script them.

#include "Archivio.h"
#include "Confronto.h"
#include "Domande.h"
#include "LatoConfronto.h"
#include "TabellaBlocchi.h"
#include "Valori.h"

#include <QList>
#include <QUuid>

#include <optional>

namespace app {

// The record whole, its programming and image included, when the archive still has it and its
// programming reads; nothing otherwise ("Apri" takes its programming into the window).
std::optional<archivio::Registrazione> registrazioneIntera(const archivio::Archivio& archivio,
                                                           const QUuid& id);

// "Esporta...": asks where (a programming file, from the file dialogs' folder, offered as
// nomeEsportazione() names it; ".krl" added to a name without it), then writes the record's
// programming there; a failure is told. The file written; nothing when it was not.
std::optional<QString> esportaRegistrazione(const archivio::Archivio& archivio, const QUuid& id,
                                            editor::Domande& domande);

// "Confronta": what differs from record `a` to record `b`, each side named by its time;
// nothing when either cannot be read.
struct ConfrontoRegistrazioni {
    QList<editor::Differenza> differenze;
    LatoConfronto lato;
};
std::optional<ConfrontoRegistrazioni> confrontaRegistrazioni(const archivio::Archivio& archivio,
                                                             const QUuid& a, const QUuid& b);

// Whether the record kept the unit's exact memory, which a restore writes back byte for byte;
// when not, `domande` tells the user so.
bool ripristinabile(const archivio::Registrazione& r, editor::Domande& domande);

// "Ripristina nella periferica", once the user has said yes: the image to write, the values it
// holds and the installation the restore goes into. Nothing when the record cannot be
// restored (told) or the user declines.
struct RipristinoRegistrazione {
    QUuid impianto;
    image::ImmagineMemoria immagine;
    editor::Valori valori;
};
std::optional<RipristinoRegistrazione> ripristinoChiesto(const archivio::Registrazione& r,
                                                         editor::Domande& domande);

} // namespace app
