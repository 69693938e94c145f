#pragma once

// The laptop's archive and the team's server: the records and installations the server lacks
// are sent, those of the others fetched. Both are immutable and keyed by UUID, so a sync is a
// union: nothing conflicts, and a sync cut off anywhere leaves nothing lost or doubled; the
// next one goes on from where this one got. The laptop always writes locally first.
//
// Removing an installation is the one change: the laptop's removals go to the server first,
// where they are noted for good, then the removals of the others are done here. What a laptop
// still held of a removed installation, unsent records too, goes with it: the server never
// takes a new row of a removed installation, so the removal holds for everybody. The server
// keeps the rows it had, hidden, until its administrator brings the installation back: then
// every laptop receives it and its records again, as rows newly arrived.

#include "Archivio.h"
#include "ConnessioneServer.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace archivio {

// The version of the server's tables this program works with (postgresql/archivio.sql).
inline constexpr int kVersioneServer = 4;

struct EsitoSincronizzazione {
    bool riuscita = false;
    int inviate = 0;          // records the server took from this laptop
    int ricevute = 0;         // records of the others added here
    int impiantiRicevuti = 0; // installations of the others added here
    int eliminati = 0;  // installations removed here because somebody removed them for the team
    int scartate = 0;   // this laptop's records of those not yet sent, removed with them
    QStringList avvisi; // for the user: each installation removed with such records, and by whom
    QString errore;     // why it stopped, when it did
    // Records the server took from this laptop in this sync, by installation: one whose removal
    // arrives afterwards is kept on the server with it, and the user is told so.
    QHash<QUuid, int> inviatePerImpianto;
    // It stopped on damage SQLite found in the laptop's file: the archive is read-only now.
    bool archivioDanneggiato = false;

    // Whether what the archive shows changed: rows came or went, or records sent took the
    // server's signature. Also a sync that stopped may have changed something before.
    bool cambiato() const { return inviate + ricevute + impiantiRicevuti + eliminati > 0; }
};

// The local records the server does not have yet.
int daInviare(Archivio& locale);

// Sends, then fetches, `lotto` rows per transaction on each side: removals first, then
// installations and records. `dopoLotto` hears of every
// batch done on both sides.
EsitoSincronizzazione sincronizza(Archivio& locale, ConnessioneServer& server, int lotto = 500,
                                  const std::function<void()>& dopoLotto = {});

// The status bar's words for the shared archive.
QString statoCondiviso(int daInviare, bool raggiungibile);

} // namespace archivio
