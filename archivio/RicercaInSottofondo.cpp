/*
 * Runs searches and history reads on one worker thread and returns their answers to the object's
 * own thread by queued calls. A request takes the next number of its kind and compares it with the
 * shared counter before the query, after it and again before the signal. The two kinds count
 * separately, so a search does not cancel a history. The database connection is opened, used and
 * closed on the worker thread.
 */
#include "RicercaInSottofondo.h"

#include "Archivio.h"

#include <atomic>
#include <mutex>

namespace archivio {

// The number of the newest request of each kind; the reading thread compares with it before
// and after a query.
struct RicercaInSottofondo::Richieste {
    std::atomic<quint64> ricerca{0};
    std::atomic<quint64> storia{0};
    std::mutex blocco;
    std::function<void()> primaDellaLettura;

    void attendi() {
        std::function<void()> f;
        {
            // Only the copy is made under the lock: the function may block for long, and
            // setPrimaDellaLettura must not wait for it.
            const std::lock_guard<std::mutex> l(blocco);
            f = primaDellaLettura;
        }
        if (f)
            f();
    }
};

// Lives on the reading thread, with its connection, made at the first request.
class RicercaInSottofondo::Lettore : public QObject {
public:
    explicit Lettore(const QString& percorso) : percorso_(percorso) {}

    Archivio* archivio(QString& errore) {
        if (!archivio_) {
            archivio_ = std::make_unique<Archivio>();
            archivio_->apriInLettura(percorso_);
        }
        errore = archivio_->stato() == Stato::Chiuso ? archivio_->avviso() : QString();
        return archivio_->stato() == Stato::Chiuso ? nullptr : archivio_.get();
    }
    void chiudi() { archivio_.reset(); }

private:
    QString percorso_;
    std::unique_ptr<Archivio> archivio_;
};

RicercaInSottofondo::RicercaInSottofondo(const QString& percorso, QObject* genitore)
    : QObject(genitore), lettore_(new Lettore(percorso)),
      richieste_(std::make_shared<Richieste>()) {
    filo_.setObjectName(QStringLiteral("ricerca nell'archivio"));
    lettore_->moveToThread(&filo_);
    filo_.start();
}

// A query still running is let finish (it cannot be stopped halfway); its answer goes nowhere.
RicercaInSottofondo::~RicercaInSottofondo() {
    // Makes requests still queued stale, so they return at their first check instead of querying
    // before the close below.
    ++richieste_->ricerca;
    ++richieste_->storia;
    // A Qt SQL connection may be used only in the thread that made it, so the worker closes it.
    // Blocking also keeps `this` alive until the requests queued earlier have finished with it.
    QMetaObject::invokeMethod(
        lettore_, [l = lettore_] { l->chiudi(); }, Qt::BlockingQueuedConnection);
    filo_.quit();
    filo_.wait();
    // Deleted by hand, once the thread has ended: moveToThread needs an object without a parent.
    delete lettore_;
}

void RicercaInSottofondo::cerca(const QString& testo) {
    // If calls 1 and 2 come quickly, request 1, still queued, finds the counter at 2 and returns
    // without a query.
    const quint64 n = ++richieste_->ricerca;
    QMetaObject::invokeMethod(
        lettore_,
        [this, l = lettore_, r = richieste_, n, testo] {
            if (r->ricerca != n)
                return; // a newer one waits behind
            QString errore;
            QList<Impianto> trovati;
            r->attendi();
            if (Archivio* a = l->archivio(errore)) {
                trovati = a->cerca(testo);
                errore = a->errore();
            }
            if (r->ricerca != n)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, n, testo, trovati, errore] {
                    if (richieste_->ricerca != n)
                        return;
                    // Set before the signal, so a slot that asks inAttesa() finds this search
                    // answered.
                    ricercaRisposta_ = n;
                    emit this->trovati(testo, trovati, errore);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void RicercaInSottofondo::storia(const QUuid& impianto) {
    const quint64 n = ++richieste_->storia;
    QMetaObject::invokeMethod(
        lettore_,
        [this, l = lettore_, r = richieste_, n, impianto] {
            if (r->storia != n)
                return;
            QString errore;
            QList<Registrazione> letta;
            r->attendi();
            if (Archivio* a = l->archivio(errore)) {
                letta = a->storia(impianto);
                errore = a->errore();
            }
            if (r->storia != n)
                return;
            QMetaObject::invokeMethod(
                this,
                [this, n, impianto, letta, errore] {
                    // A newer request may have come while this call waited in the event queue.
                    if (richieste_->storia != n)
                        return;
                    storiaRisposta_ = n;
                    emit storiaLetta(impianto, letta, errore);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

bool RicercaInSottofondo::inAttesa() const {
    // Dropped requests leave the answered numbers untouched: after searches 1 and 2 this stays
    // true until 2 is answered.
    return ricercaRisposta_ != richieste_->ricerca || storiaRisposta_ != richieste_->storia;
}

void RicercaInSottofondo::setPrimaDellaLettura(std::function<void()> attesa) {
    const std::lock_guard<std::mutex> l(richieste_->blocco);
    richieste_->primaDellaLettura = std::move(attesa);
}

} // namespace archivio
