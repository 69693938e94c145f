#pragma once

// One sync of the laptop's archive with the team's server, and the words for it: the message
// for a user who asked for it, and the status bar's line.

#include "ServerCondiviso.h"
#include "Sincronizzazione.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <mutex>

namespace archivio {
class Archivio;
}

namespace app {

// Stops a sync from another thread: at once, the statement the server is running cancelled,
// and the sync then ends with nothing lost (the next one goes on from where it stopped).
class FermoSincronizzazione {
public:
    void ferma();
    bool fermato() const { return fermo_.load(); }
    // The sync's thread names the connection it is using, and none once it has done.
    void collega(archivio::ConnessioneServer* connessione);

private:
    std::mutex guardia_;
    archivio::ConnessioneServer* connessione_ = nullptr;
    std::atomic<bool> fermo_{false};
};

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
    int daInviare = 0;       // the laptop's records the server still lacks
    QString causa;           // why it did not go through
    QDateTime quando;        // when it ended
    bool cifrata = false;    // the connection was encrypted (TLS)
    bool verificata = false; // ... and the server's name checked against its certificate
};

// Syncs the laptop's archive at `percorso`, kept open in `locale` between calls, with the server
// `impostazioni` names; `password`, when not empty, is the one the user gave. Every connection
// is made and used on the calling thread. `fermo`, set from another thread, ends the sync after
// the batch it is on, a statement in progress cancelled.
RisultatoSincronizzazione sincronizzaCon(archivio::Archivio& locale, const QString& percorso,
                                         const archivio::ImpostazioniServer& impostazioni,
                                         const QString& password, FermoSincronizzazione& fermo);

// For the user who asked for the sync.
QString messaggioSincronizzazione(const RisultatoSincronizzazione& r);
// The status bar's line, and its tooltip with when and why.
QString statoSincronizzazione(const RisultatoSincronizzazione& r);
QString dettaglioSincronizzazione(const RisultatoSincronizzazione& r);

} // namespace app
