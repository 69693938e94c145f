#pragma once

// The laptop's archive and the team's server: the records and installations the server lacks
// are sent, those of the others fetched. Both are immutable and keyed by UUID, so a sync is a
// union: nothing conflicts, and a sync cut off anywhere leaves nothing lost or doubled; the
// next one goes on from where this one got. The laptop always writes locally first.

#include "Archivio.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

namespace archivio {

struct EsitoSincronizzazione {
    bool riuscita = false;
    int inviate = 0;  // records the server took from this laptop
    int ricevute = 0; // records of the others added here
    QString errore;   // why it stopped, when it did
};

// The local records the server does not have yet.
int daInviare(Archivio& locale);

// Sends, then fetches, `lotto` rows per transaction on each side. `dopoLotto` hears of every
// batch done on both sides.
EsitoSincronizzazione sincronizza(Archivio& locale, QSqlDatabase& server, int lotto = 500,
                                  const std::function<void()>& dopoLotto = {});

// The status bar's words for the shared archive.
QString statoCondiviso(int daInviare, bool raggiungibile);

} // namespace archivio
