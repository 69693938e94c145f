#pragma once

// The copies of what a unit held before "Programma con verifica..." wrote over it: one
// programming file per run, periferica_<codice>_AAAA-MM-GG_hh-mm-ss.krl (the unit's account
// code), with the unit's exact image beside it (.immagine), in the folder "copie" under the
// program's data folder. The program only ever adds to that folder; copies named before the
// code was part of the name (periferica_AAAA-MM-GG_hh-mm-ss.krl) are listed too.

#include <QDateTime>
#include <QList>
#include <QString>

namespace app {

// The program's per-user data folder, or the one PROGRAMMATORE_DATI names; "copie" and
// "registri" lie under it.
QString cartellaDati();
QString cartellaCopie();

// Creates the folder where needed and tries a file in it. False when either fails.
bool cartellaScrivibile(const QString& cartella);

struct Copia {
    QString percorso;
    QDateTime quando; // from the name, local time
    QString codice;   // the unit's account code, as the copy holds it
    QString cliente;  // the customer of the programming written over it; may be empty
    bool esatta;      // its exact image is there beside it
};

// Every copy in the folder, newest first; files not named as copies are left out.
QList<Copia> elencoCopie(const QString& cartella = cartellaCopie());

// The name a copy of the unit with account code `codice` made at `quando` takes in
// `cartella`: never one that is there already. Characters a file name should not hold are
// left out of the code; an empty code reads "senza-codice".
QString percorsoNuovaCopia(const QString& cartella, const QString& codice, const QDateTime& quando);
// `prefisso` followed by `quando` as AAAA-MM-GG_hh-mm-ss, then _2, _3 ... if that name is
// taken, then `estensione` (".krl").
QString percorsoLibero(const QString& cartella, const QString& prefisso, const QDateTime& quando,
                       const QString& estensione);

// Whether `percorso` is a file in the copies folder: such a copy is never overwritten by
// "Salva", which then acts as "Salva come...".
bool eCopiaSicurezza(const QString& percorso, const QString& cartella = cartellaCopie());

// "20/12/2026 08:17:39", as the list of copies shows a copy's time.
QString testoDataOra(const QDateTime& quando);

} // namespace app
