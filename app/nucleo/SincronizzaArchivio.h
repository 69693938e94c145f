#pragma once

// One sync of the laptop's archive with the team's server, and the words for it: the message
// for a user who asked for it, and the status bar's line.

#include "ServerCondiviso.h"
#include "Sincronizzazione.h"

#include <QDateTime>
#include <QString>

#include <atomic>

namespace archivio {
class Archivio;
}

namespace app {

struct RisultatoSincronizzazione {
    enum class Come {
        NonImpostato,       // no shared archive is set
        Riuscita,           // everything sent and fetched
        NonRaggiungibile,   // the server did not answer or refused the connection
        ServePassword,      // the server wants a password libpq did not find, or the one given
        Interrotta,         // stopped mid-way; the next sync goes on from there
        LocaleNonScrivibile // the laptop's archive is damaged, newer or cannot be opened
    };
    Come come = Come::NonImpostato;
    archivio::EsitoSincronizzazione esito;
    int daInviare = 0; // the laptop's records the server still lacks
    QString causa;     // why it did not go through
    QDateTime quando;  // when it ended
};

// Syncs the laptop's archive at `percorso`, kept open in `locale` between calls, with the server
// `impostazioni` names; `password`, when not empty, is the one the user gave. Every connection
// is made and used on the calling thread. `fermo`, set from another thread, ends the sync after
// the batch it is on.
RisultatoSincronizzazione sincronizzaCon(archivio::Archivio& locale, const QString& percorso,
                                         const archivio::ImpostazioniServer& impostazioni,
                                         const QString& password, const std::atomic<bool>& fermo);

// For the user who asked for the sync.
QString messaggioSincronizzazione(const RisultatoSincronizzazione& r);
// The status bar's line, and its tooltip with when and why.
QString statoSincronizzazione(const RisultatoSincronizzazione& r);
QString dettaglioSincronizzazione(const RisultatoSincronizzazione& r);

} // namespace app
