#pragma once

// The copies of what a unit held before "Programma con verifica..." wrote over it: one
// programming file per run, periferica_AAAA-MM-GG_hh-mm-ss.krl, in the folder "copie" under the
// program's data folder. The program only ever adds to that folder.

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
};

// Every copy in the folder, newest first; files not named as copies are left out.
QList<Copia> elencoCopie(const QString& cartella = cartellaCopie());

// The name a copy made at `quando` takes in `cartella`: never one that is there already.
QString percorsoNuovaCopia(const QString& cartella, const QDateTime& quando);
// `prefisso` followed by `quando` as AAAA-MM-GG_hh-mm-ss, then _2, _3 ... if that name is
// taken, then `estensione` (".krl").
QString percorsoLibero(const QString& cartella, const QString& prefisso, const QDateTime& quando,
                       const QString& estensione);

// "20/12/2026 08:17:39", as the list of copies shows a copy's time.
QString testoDataOra(const QDateTime& quando);

} // namespace app
