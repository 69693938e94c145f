#pragma once

// The laptop's archive kept in step with the team's server without the window ever waiting:
// a sync when the window starts, a moment after each change to the archive, every few minutes,
// and when the user asks. It runs on a thread of its own, with connections of its own to both
// databases (a Qt SQL connection belongs to the thread that made it).

#include "SincronizzaArchivio.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace app {

class SincronizzazioneInSottofondo : public QObject {
    Q_OBJECT
public:
    explicit SincronizzazioneInSottofondo(QObject* genitore = nullptr);
    // Stops the sync under way at once (the server's statement cancelled) and waits for it.
    ~SincronizzazioneInSottofondo() override;

    // From now on: a sync at once, one after each change to the archive, and periodic ones.
    void avvia();
    // A sync now, when a shared archive is set. `richiesta`: the user asked for it and hears
    // how it went (conclusa), or is asked for the password (passwordRichiesta).
    void sincronizza(bool richiesta);
    // The password the user gave, for this run of the program only; never written anywhere.
    void setPassword(const QString& password);
    // The server's settings may have changed: a password given for others is forgotten, and
    // the state is looked at again.
    void impostazioniCambiate();

    // Between two syncs the program does not otherwise hear of: records written by the command
    // line or by another window, records of the others on the server. Short enough that a
    // laptop back on the network sends its queue, and the others' work shows, within minutes;
    // long enough that a server out of reach costs one connection attempt (at most a few
    // seconds, on the sync's thread) now and then.
    static constexpr int kPeriodoMs = 2 * 60 * 1000;
    // After a change, a moment for the records that come together (a verified programming
    // writes three) to go in one sync.
    static constexpr int kDopoScritturaMs = 1500;

signals:
    // The status bar's line (empty: no shared archive) and its tooltip.
    void stato(const QString& testo, const QString& dettaglio);
    // The outcome of a sync the user asked for.
    void conclusa(const QString& messaggio);
    // A sync the user asked for needs a password.
    void passwordRichiesta();
    // What a sync the user did not ask for removed of this laptop's work: records not yet
    // sent, of installations another removed for the team.
    void avviso(const QString& messaggio);
    // A sync has ended that added, removed or signed installations or records: what the
    // windows show of the archive is to be read again.
    void archivioCambiato();

private:
    class Lavoro;
    void avviaFilo();
    void finita(const RisultatoSincronizzazione& r, bool richiesta);

    QThread filo_;
    Lavoro* lavoro_;
    QTimer periodica_;
    QTimer dopoScrittura_;
    QString password_;
    archivio::ImpostazioniServer impostazioni_; // those the password was given for
    FermoSincronizzazione fermo_;
    bool inCorso_ = false;
    bool ancora_ = false;          // asked again while one ran
    bool ancoraRichiesta_ = false; // ... and by the user
};

} // namespace app
