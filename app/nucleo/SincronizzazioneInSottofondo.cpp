/*
 * Decides when to sync, runs each sync on a second thread and reports by signals. The periodic
 * timer, the delay after a write and the user's requests all meet in sincronizza(), which queues a
 * job for the worker; the result returns through a queued call to finita(), which emits the
 * signals and starts the sync that may be waiting. The flags for a running and a waiting sync have
 * no lock, so callers must stay on this object's thread.
 */
#include "SincronizzazioneInSottofondo.h"

#include "Archivio.h"
#include "AvvisoScrittura.h"
#include "Transazione.h"

namespace app {

namespace {

// The one whose syncs follow the archive's changes; the newest started.
SincronizzazioneInSottofondo* inAscolto = nullptr;

} // namespace

// Lives on the sync's thread and keeps the laptop's archive open there between syncs, so that
// opening it (and its integrity check) is not paid at every sync.
class SincronizzazioneInSottofondo::Lavoro : public QObject {
public:
    RisultatoSincronizzazione sincronizza(const QString& percorso,
                                          const archivio::ImpostazioniServer& impostazioni,
                                          const QString& password, FermoSincronizzazione& fermo) {
        return sincronizzaCon(locale_, percorso, impostazioni, password, fermo);
    }
    // Must run on the thread that used the archive, where its database connection belongs; the
    // destructor sees to that.
    void chiudi() { locale_.chiudi(); }

private:
    archivio::Archivio locale_;
};

// The worker gets no parent, since a QObject with a parent cannot be moved to another thread; the
// destructor deletes it. Neither the timers nor the thread start here.
SincronizzazioneInSottofondo::SincronizzazioneInSottofondo(QObject* genitore)
    : QObject(genitore), lavoro_(new Lavoro) {
    // Before the sync's thread opens the archive (see caricaDriver()).
    archivio::caricaDriver();
    filo_.setObjectName(QStringLiteral("sincronizzazione"));
    lavoro_->moveToThread(&filo_);
    periodica_.setInterval(kPeriodoMs);
    connect(&periodica_, &QTimer::timeout, this, [this] { sincronizza(false); });
    // Starting the timer again restarts its delay: writes at 0, 400 and 900 ms lead to one sync at
    // 2400 ms.
    dopoScrittura_.setSingleShot(true);
    dopoScrittura_.setInterval(kDopoScritturaMs);
    connect(&dopoScrittura_, &QTimer::timeout, this, [this] { sincronizza(false); });
}

SincronizzazioneInSottofondo::~SincronizzazioneInSottofondo() {
    // If a newer object has called avvia(), the notice is now its own and must stay.
    if (inAscolto == this) {
        archivio::setAvvisoScrittura({});
        inAscolto = nullptr;
    }
    // A statement the server is running is cancelled: the sync under way ends at once.
    fermo_.ferma();
    // A job still in the queue returns at its fermato() test, so chiudi() behind it is soon
    // reached. The blocking call needs a running event loop on the other thread, hence the test,
    // and quit() comes after it so that the archive is closed there first.
    if (filo_.isRunning()) {
        QMetaObject::invokeMethod(
            lavoro_, [l = lavoro_] { l->chiudi(); }, Qt::BlockingQueuedConnection);
        filo_.quit();
        filo_.wait();
    }
    // By now the thread has ended or never started, so no job can be using the worker.
    delete lavoro_;
}

void SincronizzazioneInSottofondo::avvia() {
    inAscolto = this;
    // Called on the thread that wrote; the timer is this object's, on the window's thread.
    archivio::setAvvisoScrittura([this] {
        QMetaObject::invokeMethod(
            this, [this] { dopoScrittura_.start(); }, Qt::QueuedConnection);
    });
    periodica_.start();
    if (archivio::caricaImpostazioniServer().configurato())
        emit stato(QStringLiteral("Archivio condiviso: sincronizzazione in corso"), QString());
    sincronizza(false);
}

// Stores the current settings beside the password: sincronizza() passes it on only while the two
// still match. Starts no sync itself.
void SincronizzazioneInSottofondo::setPassword(const QString& password) {
    password_ = password;
    impostazioni_ = archivio::caricaImpostazioniServer();
}

void SincronizzazioneInSottofondo::impostazioniCambiate() {
    // Going back to the earlier settings does not bring the password back.
    if (!(archivio::caricaImpostazioniServer() == impostazioni_))
        password_.clear();
    if (archivio::caricaImpostazioniServer().configurato())
        emit stato(QStringLiteral("Archivio condiviso: sincronizzazione in corso"), QString());
    sincronizza(false);
}

// Called only once a server is set, so without a shared archive no thread is started. The thread
// then stays up until the destructor.
void SincronizzazioneInSottofondo::avviaFilo() {
    if (!filo_.isRunning())
        filo_.start(QThread::LowPriority);
}

void SincronizzazioneInSottofondo::sincronizza(bool richiesta) {
    const archivio::ImpostazioniServer impostazioni = archivio::caricaImpostazioniServer();
    if (!impostazioni.configurato()) {
        emit stato(QString(), QString());
        if (richiesta)
            emit conclusa(messaggioSincronizzazione(RisultatoSincronizzazione()));
        return;
    }
    // Requests made during a sync shrink to one: two from the timers and one from the user leave
    // both flags true, and finita() starts a single sync with `richiesta` true.
    if (inCorso_) {
        ancora_ = true;
        ancoraRichiesta_ = ancoraRichiesta_ || richiesta;
        return;
    }
    inCorso_ = true;
    // A change whose delay is still running goes with this sync.
    dopoScrittura_.stop();
    if (richiesta)
        emit stato(QStringLiteral("Archivio condiviso: sincronizzazione in corso"), QString());
    avviaFilo();
    const QString percorso = archivio::percorsoPredefinito();
    // The job gets copies of the path, settings and password, so it does not read members this
    // thread may change meanwhile.
    const QString password = impostazioni == impostazioni_ ? password_ : QString();
    QMetaObject::invokeMethod(
        lavoro_,
        [this, percorso, impostazioni, password, richiesta] {
            // Leaves inCorso_ true, as finita() is not called; only the destructor raises this
            // stop, so no later sync depends on it.
            if (fermo_.fermato())
                return;
            const RisultatoSincronizzazione r =
                lavoro_->sincronizza(percorso, impostazioni, password, fermo_);
            QMetaObject::invokeMethod(
                this, [this, r, richiesta] { finita(r, richiesta); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void SincronizzazioneInSottofondo::finita(const RisultatoSincronizzazione& r, bool richiesta) {
    // Lowered before the signals, so that a slot calling sincronizza() directly starts a sync and
    // is not put in wait.
    inCorso_ = false;
    if (r.come == RisultatoSincronizzazione::Come::ServePassword)
        password_.clear(); // none was given, or the server refused it
    emit stato(statoSincronizzazione(r), dettaglioSincronizzazione(r));
    // A sync the user did not ask for opens no password request: the status line alone tells of
    // it.
    if (richiesta) {
        if (r.come == RisultatoSincronizzazione::Come::ServePassword)
            emit passwordRichiesta();
        else
            emit conclusa(messaggioSincronizzazione(r));
    } else if (!r.esito.avvisi.isEmpty()) {
        emit avviso(r.esito.avvisi.join(QLatin1Char('\n')));
    }
    if (r.esito.cambiato())
        emit archivioCambiato();
    if (ancora_) {
        // Both flags are lowered before the call because sincronizza() raises them again if a slot
        // above has already started a sync; the request then waits for that one.
        ancora_ = false;
        const bool ancoraRichiesta = ancoraRichiesta_;
        ancoraRichiesta_ = false;
        sincronizza(ancoraRichiesta);
    }
}

} // namespace app
