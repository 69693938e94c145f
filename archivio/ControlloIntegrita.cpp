/*
 * Checks archive files with SQLite's integrity_check and remembers the outcome of each for the
 * whole process. avviaControllo marks a file InCorso and gives the work to a pool thread, which
 * runs controllaIntegrita only if controlloDovuto finds the last pass too old. A pass is also
 * written into the file itself, so that later runs can skip the check. Outcomes live in one
 * registry shared by the threads, read by esitoNoto and waited for by attendiControlli.
 */
#include "ControlloIntegrita.h"

#include "ErroriArchivio.h"
#include "Schema.h"
#include "Transazione.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>
#include <QThreadPool>
#include <QUuid>
#include <QVariant>
#include <QWaitCondition>

#include <atomic>

namespace archivio {

namespace {

// What the process knows of each file, under one lock.
struct Registro {
    QMutex blocco;
    // Woken whenever an outcome is stored; attendiControlli sleeps on it.
    QWaitCondition finito;
    QHash<QString, EsitoControllo> esiti;
};

Registro& registro() {
    static Registro r;
    return r;
}

// Atomic, so that it can be set and read from different threads without the registry's lock.
std::atomic<bool> sottofondo{false};

QString chiave(const QString& percorso) {
    // Relative and absolute spellings of a path share one entry. Links are not resolved, so a file
    // reached through a link has an entry of its own.
    return QFileInfo(percorso).absoluteFilePath();
}

void ricorda(const QString& k, const EsitoControllo& e) {
    const QMutexLocker l(&registro().blocco);
    EsitoControllo& noto = registro().esiti[k];
    // Damage once met stays known: a later check cannot have mended the file.
    if (noto.stato != EsitoControllo::Stato::Danneggiato &&
        noto.stato != EsitoControllo::Stato::Illeggibile)
        noto = e;
    registro().finito.wakeAll();
}

// A connection of the check's own, made, used and removed on the calling thread.
class Connessione {
public:
    Connessione(const QString& percorso, bool solaLettura)
        : nome_(QStringLiteral("controllo-") + QUuid::createUuid().toString()) {
        // The random name keeps connections apart when several threads check at once, as Qt would
        // replace an earlier connection of the same name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome_);
        db.setDatabaseName(percorso);
        db.setConnectOptions(opzioniConnessione(solaLettura));
        db.open();
    }
    ~Connessione() {
        QSqlDatabase::database(nome_, false).close();
        QSqlDatabase::removeDatabase(nome_);
    }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;
    QSqlDatabase db() const { return QSqlDatabase::database(nome_, false); }

private:
    QString nome_;
};

EsitoControllo esaminaFile(const QString& percorso) {
    EsitoControllo e;
    // Declared before db and q so that it is destroyed after them: removeDatabase wants no copy of
    // the connection still in use.
    const Connessione c(percorso, true);
    QSqlDatabase db = c.db();
    if (!db.isOpen()) {
        e.stato = EsitoControllo::Stato::Illeggibile;
        e.causa = causa(db.lastError());
        return e;
    }
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A number of ours, never outside input.
    if (!q.exec(QStringLiteral("PRAGMA integrity_check(%1)").arg(kRilieviMassimi))) {
        // Damage can make the statement itself fail. The error's text is then the only finding;
        // another failure counts as Illeggibile and carries no findings.
        e.stato = danneggiato(q.lastError()) ? EsitoControllo::Stato::Danneggiato
                                             : EsitoControllo::Stato::Illeggibile;
        e.causa = causa(q.lastError());
        if (e.stato == EsitoControllo::Stato::Danneggiato)
            e.rilievi << q.lastError().databaseText();
        return e;
    }
    while (q.next())
        e.rilievi << q.value(0).toString();
    // Only a single row "ok" is a pass, and it is cleared so that rilievi holds nothing but
    // problems. Any other answer counts as damage.
    if (e.rilievi == QStringList{QStringLiteral("ok")}) {
        e.stato = EsitoControllo::Stato::Superato;
        e.rilievi.clear();
    } else {
        e.stato = EsitoControllo::Stato::Danneggiato;
        e.causa = QStringLiteral("il file dell'archivio è danneggiato");
    }
    return e;
}

bool haLaTabella(QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND "
                                 "name = 'controllo_integrita'")) &&
           q.next();
}

} // namespace

QDateTime ultimoControlloSuperato(QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!haLaTabella(db) ||
        !q.exec(QStringLiteral("SELECT superato FROM controllo_integrita WHERE chiave = 1")) ||
        !q.next())
        return QDateTime();
    // The text was written in UTC, and setTimeSpec sets that label without shifting the hour. Text
    // that cannot be parsed stays an invalid time, which controlloDovuto takes as no check at all.
    QDateTime t = QDateTime::fromString(q.value(0).toString(), Qt::ISODateWithMs);
    t.setTimeSpec(Qt::UTC);
    return t;
}

// A newer program's file is never written, not even here.
bool notaControlloSuperato(QSqlDatabase& db, const QDateTime& quando, QSqlError& errore) {
    // These refusals leave errore untouched, so a false result does not always come with an SQL
    // error.
    if (!haLaTabella(db) || versioneSchema(db) > kVersioneSchema)
        return false;
    return inScrittura(
        db,
        [&db, &quando](QSqlError& e) {
            QSqlQuery q(db);
            // The key is fixed at 1, so each new pass replaces the row of the one before.
            q.prepare(QStringLiteral("INSERT OR REPLACE INTO controllo_integrita (chiave, "
                                     "superato) VALUES (1, ?)"));
            q.addBindValue(quando.toUTC().toString(Qt::ISODateWithMs));
            if (q.exec())
                return true;
            e = q.lastError();
            return false;
        },
        errore);
}

// After a pass at 10:00 the check is not due at 09:59 the next day, and is due at 10:00, when the
// 24 hours are full.
bool controlloDovuto(QSqlDatabase& db, const QDateTime& ora) {
    const QDateTime superato = ultimoControlloSuperato(db);
    // A time ahead of now (a clock set back) counts as none.
    return !superato.isValid() || superato > ora || superato.msecsTo(ora) >= 24LL * 3600 * 1000;
}

EsitoControllo controllaIntegrita(const QString& percorso) {
    const QString k = chiave(percorso);
    // Taken before the file is read, so the noted time does not vouch for changes made while the
    // check was running.
    const QDateTime inizio = QDateTime::currentDateTimeUtc();
    EsitoControllo e = esaminaFile(k);
    if (e.stato == EsitoControllo::Stato::Superato) {
        // A file that cannot be written here (read-only, a newer program's) is checked again
        // next time.
        const Connessione c(k, false);
        QSqlDatabase db = c.db();
        QSqlError errore;
        if (db.isOpen())
            notaControlloSuperato(db, inizio, errore);
    }
    ricorda(k, e);
    return e;
}

void avviaControllo(const QString& percorso) {
    const QString k = chiave(percorso);
    // Without an application object the check runs at once on the caller's thread, and without
    // asking whether it is due.
    if (QCoreApplication::instance() == nullptr) {
        controllaIntegrita(k);
        return;
    }
    {
        const QMutexLocker l(&registro().blocco);
        // Test and mark happen under one lock, so two calls for the same file cannot both start a
        // check. The mark is set before the thread starts, so an attendiControlli called right
        // afterwards already waits for it.
        EsitoControllo& noto = registro().esiti[k];
        if (noto.stato == EsitoControllo::Stato::InCorso)
            return;
        noto.stato = EsitoControllo::Stato::InCorso;
    }
    // The application's end waits for the pool's threads, so none outlives the SQL plug-in.
    QThreadPool::globalInstance()->start([k] {
        bool dovuto = true;
        {
            // Opened inside the task because a Qt SQL connection belongs to the thread that made
            // it. A file that does not open counts as due, so that controllaIntegrita records the
            // reason.
            const Connessione c(k, true);
            QSqlDatabase db = c.db();
            dovuto = !db.isOpen() || controlloDovuto(db, QDateTime::currentDateTimeUtc());
        }
        if (dovuto)
            controllaIntegrita(k);
        else
            ricorda(k, EsitoControllo());
    });
}

EsitoControllo esitoNoto(const QString& percorso) {
    const QMutexLocker l(&registro().blocco);
    // value gives a default outcome for an unknown file without adding an entry, as operator[]
    // would.
    return registro().esiti.value(chiave(percorso));
}

void segnalaDanno(const QString& percorso, const QString& causa) {
    EsitoControllo e;
    e.stato = EsitoControllo::Stato::Danneggiato;
    e.causa = causa;
    const QMutexLocker l(&registro().blocco);
    // Replaces whatever was known. If a check is still running, ricorda will not overwrite this
    // damage with its own result.
    registro().esiti[chiave(percorso)] = e;
    registro().finito.wakeAll();
}

void attendiControlli() {
    QMutexLocker l(&registro().blocco);
    for (;;) {
        bool inCorso = false;
        for (const EsitoControllo& e : std::as_const(registro().esiti))
            inCorso = inCorso || e.stato == EsitoControllo::Stato::InCorso;
        if (!inCorso)
            return;
        // wait releases the lock while it sleeps, so the checks can store their outcomes. Every
        // file is looked at again after waking, since one check ending says nothing of the others.
        registro().finito.wait(&registro().blocco);
    }
}

void setControlloInSottofondo(bool attivo) {
    sottofondo = attivo;
}

bool controlloInSottofondo() {
    return sottofondo;
}

} // namespace archivio
