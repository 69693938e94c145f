/*
 * Runs one sync of the local archive with the server and words its result. sincronizzaCon checks
 * the settings, the local archive, the driver and the connection in that order, and returns at the
 * first that fails, with the outcome and, once a server is set, its cause. Only then does the
 * exchange start. The three text functions work from the result alone, so they can run on another
 * thread than the sync did.
 */
#include "SincronizzaArchivio.h"

#include "Archivio.h"

#include <QFileInfo>
#include <QLocale>
#include <QSqlError>
#include <QUuid>

namespace app {

namespace {

// The server's connection, made and closed on the thread that syncs.
struct Connessione {
    // Qt keeps connections by name in one list for the whole program; a fresh UUID keeps this one
    // from replacing another.
    QString nome = QStringLiteral("server-") + QUuid::createUuid().toString();
    QSqlDatabase db;
    ~Connessione() {
        // The order matters: removeDatabase() expects no QSqlDatabase to refer to the connection
        // any longer, so db is closed and then replaced by an empty one first.
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
    }
};

using Come = RisultatoSincronizzazione::Come;

QString registrazioni(int n) {
    return n == 1 ? QStringLiteral("1 registrazione") : QStringLiteral("%1 registrazioni").arg(n);
}

} // namespace

RisultatoSincronizzazione sincronizzaCon(archivio::Archivio& locale, const QString& percorso,
                                         const archivio::ImpostazioniServer& impostazioni,
                                         const QString& password, const std::atomic<bool>& fermo) {
    RisultatoSincronizzazione r;
    // The result is returned as constructed: NonImpostato, with no time set.
    if (!impostazioni.configurato())
        return r;
    // An archive that could not be written is looked at again each time: it may have been
    // mended or replaced since.
    if (locale.stato() != archivio::Stato::Scrittura ||
        locale.percorso() != QFileInfo(percorso).absoluteFilePath())
        locale.apri(percorso);
    // Set here so that the early returns carry a time as well; a sync that runs overwrites it at
    // its end.
    r.quando = QDateTime::currentDateTimeUtc();
    if (locale.stato() != archivio::Stato::Scrittura) {
        r.come = Come::LocaleNonScrivibile;
        r.causa = locale.avviso().isEmpty()
                      ? QStringLiteral("l'archivio locale non si può scrivere")
                      : locale.avviso();
        return r;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        r.come = Come::NonRaggiungibile;
        r.causa = QStringLiteral("questa installazione del programma non ha il driver di "
                                 "PostgreSQL (QPSQL)");
        // The count comes from the local archive alone, so the status line can show the queue even
        // when the server cannot be used.
        r.daInviare = archivio::daInviare(locale);
        return r;
    }
    Connessione c;
    c.db = archivio::connettiServer(impostazioni, password, c.nome);
    if (!c.db.isOpen()) {
        // A missing or refused password is kept apart from other connection errors, because the
        // user can answer it at once.
        r.come = archivio::servePassword(c.db.lastError()) ? Come::ServePassword
                                                           : Come::NonRaggiungibile;
        r.causa = c.db.lastError().text().trimmed();
        r.daInviare = archivio::daInviare(locale);
        return r;
    }
    // Closing the connection fails what the sync does next, at the end of a batch, which is
    // where a sync may stop with nothing lost or doubled.
    r.esito = archivio::sincronizza(locale, c.db, 500, [&fermo, &c] {
        // Looked at only when sincronizza() makes this call, so a stop asked for in between waits
        // until then.
        if (fermo.load())
            c.db.close();
    });
    // Whatever fails once the connection is open is reported as Interrotta; the cause tells the
    // reason.
    r.come = r.esito.riuscita ? Come::Riuscita : Come::Interrotta;
    r.causa = r.esito.errore;
    // Counted anew even after an interruption, since some records may have gone through before it.
    r.daInviare = archivio::daInviare(locale);
    r.quando = QDateTime::currentDateTimeUtc();
    return r;
}

QString messaggioSincronizzazione(const RisultatoSincronizzazione& r) {
    const archivio::EsitoSincronizzazione& e = r.esito;
    QString eliminati;
    // Two removed installations and one notice give " Impianti eliminati da altri e tolti anche
    // qui: 2." followed by the notice on a line of its own.
    if (e.eliminati > 0)
        eliminati =
            QStringLiteral(" Impianti eliminati da altri e tolti anche qui: %1.").arg(e.eliminati);
    for (const QString& avviso : e.avvisi)
        eliminati += QLatin1Char('\n') + avviso;
    switch (r.come) {
    case Come::NonImpostato:
        return QStringLiteral("Nessun archivio condiviso impostato: indicarlo in \"Archivio "
                              "condiviso...\".");
    case Come::Riuscita:
        // The removals are appended after the arg() calls, so a percent sign in a notice is left
        // as it is.
        return QStringLiteral("Sincronizzazione riuscita: inviate %1, ricevute %2 registrazioni.")
                   .arg(e.inviate)
                   .arg(e.ricevute) +
               eliminati;
    // SincronizzazioneInSottofondo asks for the password instead of showing this text for
    // ServePassword.
    case Come::NonRaggiungibile:
    case Come::ServePassword:
        return QStringLiteral("Archivio condiviso non raggiungibile: %1").arg(r.causa);
    case Come::Interrotta:
        return QStringLiteral("Sincronizzazione interrotta (%1): riprende dal punto raggiunto "
                              "alla prossima. Inviate %2, ricevute %3 registrazioni.")
                   .arg(r.causa)
                   .arg(e.inviate)
                   .arg(e.ricevute) +
               eliminati;
    case Come::LocaleNonScrivibile:
        return r.causa;
    }
    // Each Come value returns above; this satisfies the compiler, and the missing default lets it
    // warn when a value is added without a case.
    return QString();
}

QString statoSincronizzazione(const RisultatoSincronizzazione& r) {
    // One record waiting gives ", 1 registrazione da inviare", three give ", 3 registrazioni da
    // inviare", and none leaves the line without an addition.
    const QString daInviare =
        r.daInviare > 0 ? QStringLiteral(", %1 da inviare").arg(registrazioni(r.daInviare))
                        : QString();
    switch (r.come) {
    case Come::NonImpostato:
        return QString();
    case Come::Riuscita:
        return archivio::statoCondiviso(r.daInviare, true);
    case Come::NonRaggiungibile:
        return archivio::statoCondiviso(r.daInviare, false);
    case Come::ServePassword:
        return QStringLiteral("Archivio condiviso: serve la password (\"Sincronizza\")") +
               daInviare;
    case Come::Interrotta:
        return QStringLiteral("Archivio condiviso: sincronizzazione interrotta") + daInviare;
    // No count here: sincronizzaCon returns before counting when the local archive cannot be
    // written.
    case Come::LocaleNonScrivibile:
        return QStringLiteral("Archivio condiviso: archivio locale non scrivibile");
    }
    return QString();
}

QString dettaglioSincronizzazione(const RisultatoSincronizzazione& r) {
    // Without a server no sync was tried and `quando` is not set, so there is no time to show.
    if (r.come == Come::NonImpostato)
        return QString();
    // `quando` is held in UTC and turned into local time only for display.
    const QString ora =
        QLocale().toString(r.quando.toLocalTime(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (r.come == Come::Riuscita)
        return QStringLiteral("Ultima sincronizzazione riuscita: %1").arg(ora);
    return QStringLiteral("Sincronizzazione non riuscita il %1: %2").arg(ora, r.causa);
}

} // namespace app
