#include "ControlloIntegrita.h"

#include "ErroriArchivio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace archivio {

namespace {

// A check's thread, and whether it has done all it does.
struct Filo {
    std::thread filo;
    std::shared_ptr<std::atomic<bool>> finito;
};

// The outcomes and the running checks of the whole process, one lock for both.
struct Registro {
    std::mutex blocco;
    std::condition_variable finito;
    QHash<QString, EsitoControllo> esiti;
    QSet<QString> inCorso;
    std::vector<Filo> fili;
    bool attesaAllaFine = false;

    // Only a thread started as the application ended is still here.
    ~Registro() {
        for (Filo& f : fili)
            f.filo.join();
    }
    // The threads that have ended, joined (they keep their stack until then).
    void raccogli() {
        for (auto f = fili.begin(); f != fili.end();) {
            if (!f->finito->load()) {
                ++f;
                continue;
            }
            f->filo.join();
            f = fili.erase(f);
        }
    }
};

Registro& registro() {
    static Registro r;
    return r;
}

std::atomic<bool> sottofondo{false};

QString chiave(const QString& percorso) {
    return QFileInfo(percorso).absoluteFilePath();
}

QByteArray inizio(const QString& percorso, qint64 byte) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.read(byte) : QByteArray();
}

// The application's end waits for the checks still running: a thread must not outlive the
// SQL plug-in it uses.
void attendiTutti() {
    std::vector<Filo> fili;
    {
        const std::lock_guard<std::mutex> l(registro().blocco);
        fili.swap(registro().fili);
        registro().attesaAllaFine = false;
    }
    for (Filo& f : fili)
        f.filo.join();
}

// A file's times change in steps of the system's clock tick (a few milliseconds, 16 on
// Windows): a change made in the tick the print was taken would not show in it. So the print is
// taken once the file's last change is older than this, waiting a moment when it is not.
constexpr qint64 kQuieteMs = 50;

qint64 etaMs(const Impronta& i) {
    const QDateTime ora = QDateTime::currentDateTimeUtc();
    qint64 eta = i.modificato.isValid() ? i.modificato.msecsTo(ora) : kQuieteMs;
    if (i.modificatoLog.isValid())
        eta = std::min(eta, i.modificatoLog.msecsTo(ora));
    return eta;
}

Impronta improntaStabile(const QString& percorso, bool& stabile) {
    Impronta i = improntaDi(percorso);
    for (int prova = 0; prova < 3 && etaMs(i) < kQuieteMs; ++prova) {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(kQuieteMs - std::max<qint64>(0, etaMs(i))));
        i = improntaDi(percorso);
    }
    stabile = etaMs(i) >= kQuieteMs;
    return i;
}

void ricorda(const QString& k, const EsitoControllo& e) {
    const std::lock_guard<std::mutex> l(registro().blocco);
    registro().esiti.insert(k, e);
}

} // namespace

bool Impronta::operator==(const Impronta& a) const {
    return dimensione == a.dimensione && modificato == a.modificato &&
           intestazione == a.intestazione && dimensioneLog == a.dimensioneLog &&
           modificatoLog == a.modificatoLog && intestazioneLog == a.intestazioneLog;
}

Impronta improntaDi(const QString& percorso) {
    Impronta i;
    const QFileInfo file(percorso);
    if (!file.exists())
        return i;
    i.dimensione = file.size();
    i.modificato = file.lastModified();
    i.intestazione = inizio(percorso, 100); // SQLite's database header
    const QString log = percorso + QStringLiteral("-wal");
    const QFileInfo infoLog(log);
    if (infoLog.exists() && infoLog.size() > 0) {
        i.dimensioneLog = infoLog.size();
        i.modificatoLog = infoLog.lastModified();
        i.intestazioneLog = inizio(log, 32); // the log's header, new salts at every restart
    }
    return i;
}

EsitoControllo controllaIntegrita(const QString& percorso) {
    const QString k = chiave(percorso);
    EsitoControllo e;
    e.impronta = improntaStabile(k, e.stabile);
    const QString nome = QStringLiteral("controllo-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(k);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db.open()) {
            e.stato = EsitoControllo::Stato::Illeggibile;
            e.causa = causa(db.lastError());
        } else {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next()) {
                e.stato = EsitoControllo::Stato::Illeggibile;
                e.causa = causa(q.lastError());
            } else {
                e.stato = q.value(0).toString() == QLatin1String("ok")
                              ? EsitoControllo::Stato::Superato
                              : EsitoControllo::Stato::Danneggiato;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    ricorda(k, e);
    return e;
}

EsitoControllo controlloNoto(const QString& percorso) {
    const QString k = chiave(percorso);
    const Impronta ora = improntaDi(k);
    const std::lock_guard<std::mutex> l(registro().blocco);
    EsitoControllo e;
    if (registro().inCorso.contains(k)) {
        e.stato = EsitoControllo::Stato::InCorso;
        return e;
    }
    const auto trovato = registro().esiti.constFind(k);
    if (trovato != registro().esiti.constEnd() && trovato->stabile && trovato->impronta == ora)
        e = *trovato;
    return e;
}

void avviaControllo(const QString& percorso) {
    const QString k = chiave(percorso);
    if (controlloNoto(k).stato != EsitoControllo::Stato::Nessuno)
        return;
    if (QCoreApplication::instance() == nullptr) {
        controllaIntegrita(k);
        return;
    }
    const std::lock_guard<std::mutex> l(registro().blocco);
    Registro& r = registro();
    if (r.inCorso.contains(k))
        return;
    r.inCorso.insert(k);
    if (!r.attesaAllaFine) {
        qAddPostRoutine(attendiTutti);
        r.attesaAllaFine = true;
    }
    r.raccogli();
    auto finito = std::make_shared<std::atomic<bool>>(false);
    r.fili.push_back({std::thread([k, finito] {
                          controllaIntegrita(k);
                          {
                              const std::lock_guard<std::mutex> fine(registro().blocco);
                              registro().inCorso.remove(k);
                          }
                          registro().finito.notify_all();
                          *finito = true; // the last it does: joining it now waits for nothing
                      }),
                      finito});
}

EsitoControllo attendiControllo(const QString& percorso) {
    const QString k = chiave(percorso);
    const Impronta ora = improntaDi(k);
    {
        std::unique_lock<std::mutex> l(registro().blocco);
        if (registro().inCorso.contains(k)) {
            registro().finito.wait(l, [&k] { return !registro().inCorso.contains(k); });
            // The check that ran covers the file as it was when the wait began.
            const auto trovato = registro().esiti.constFind(k);
            if (trovato != registro().esiti.constEnd() && trovato->impronta == ora)
                return *trovato;
        }
    }
    const EsitoControllo e = controlloNoto(k);
    return e.stato == EsitoControllo::Stato::Nessuno ? controllaIntegrita(k) : e;
}

// Only a change by another program in the very clock tick of this one's, that leaves size and
// header alone, would pass unseen; the file's next check at a new start would still find it.
void cambiatoDaQui(const QString& percorso, const Impronta& prima) {
    const QString k = chiave(percorso);
    const Impronta dopo = improntaDi(k);
    const std::lock_guard<std::mutex> l(registro().blocco);
    const auto e = registro().esiti.find(k);
    if (e != registro().esiti.end() && e->stato == EsitoControllo::Stato::Superato && e->stabile &&
        e->impronta == prima)
        e->impronta = dopo;
}

bool confermaPropria(QSqlDatabase& db) {
    const Impronta prima = improntaDi(db.databaseName());
    if (!db.commit())
        return false;
    cambiatoDaQui(db.databaseName(), prima);
    return true;
}

void setControlloInSottofondo(bool attivo) {
    sottofondo = attivo;
}

bool controlloInSottofondo() {
    return sottofondo;
}

} // namespace archivio
