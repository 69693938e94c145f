/*
 * Runs one sync of the laptop's archive with the server and puts its result into words.
 * sincronizzaCon() goes through settings, local archive, connection and exchange in that order and
 * returns at the first that fails, with `come` saying which; the text functions only read that
 * result. The connection lives on the stack of sincronizzaCon(), while another thread may
 * interrupt it through the stop object, so its pointer is registered and cleared under the stop's
 * mutex.
 */
#include "SincronizzaArchivio.h"

#include "Archivio.h"

#include "ConnessioneServer.h"
#include <QFileInfo>
#include <QLocale>

namespace app {

namespace {

using Come = RisultatoSincronizzazione::Come;

// Only 1 takes the singular: 0 gives "0 registrazioni".
QString registrazioni(int n) {
    return n == 1 ? QStringLiteral("1 registrazione") : QStringLiteral("%1 registrazioni").arg(n);
}

} // namespace

// The lock is held through interrompi(), so collega(nullptr) has to wait for it and the connection
// cannot be destroyed in the middle of the call. Nothing lowers the flag again: a stopped object
// ends every later sync that is given it.
void FermoSincronizzazione::ferma() {
    const std::lock_guard<std::mutex> l(guardia_);
    fermo_ = true;
    if (connessione_ != nullptr)
        connessione_->interrompi();
}

// Does not look at the flag. A stop that came earlier found no connection to interrupt, which is
// why sincronizzaCon() tests fermato() after this call and not before.
void FermoSincronizzazione::collega(archivio::ConnessioneServer* connessione) {
    const std::lock_guard<std::mutex> l(guardia_);
    connessione_ = connessione;
}

RisultatoSincronizzazione sincronizzaCon(archivio::Archivio& locale, const QString& percorso,
                                         const archivio::ImpostazioniServer& impostazioni,
                                         const QString& password, FermoSincronizzazione& fermo) {
    RisultatoSincronizzazione r;
    // The default result already says NonImpostato; `quando` stays invalid, and
    // dettaglioSincronizzazione() returns before reading it.
    if (!impostazioni.configurato())
        return r;
    // An archive that could not be written is looked at again each time: it may have been
    // mended or replaced since.
    if (locale.stato() != archivio::Stato::Scrittura ||
        locale.percorso() != QFileInfo(percorso).absoluteFilePath())
        locale.apri(percorso);
    // Set here for the early returns; a sync that reaches the exchange sets it again at its end.
    r.quando = QDateTime::currentDateTimeUtc();
    if (locale.stato() != archivio::Stato::Scrittura) {
        r.come = Come::LocaleNonScrivibile;
        r.causa = locale.avviso().isEmpty()
                      ? QStringLiteral("l'archivio locale non si può scrivere")
                      : locale.avviso();
        return r;
    }
    archivio::ConnessioneServer c;
    // Named before it connects, so that a stop during the attempt waits for no timeout.
    fermo.collega(&c);
    // Declared after `c` and so destroyed before it: on each way out the stop forgets the
    // connection while it still exists.
    struct Scollega {
        FermoSincronizzazione& f;
        ~Scollega() { f.collega(nullptr); }
    } scollega{fermo};
    // The stop is tested first, so that one already asked opens no connection.
    if (fermo.fermato() || !c.apri(impostazioni, password)) {
        r.come = c.servePassword() ? Come::ServePassword : Come::NonRaggiungibile;
        r.causa = fermo.fermato() ? QStringLiteral("sincronizzazione interrotta dall'utente")
                                  : c.errore().causa;
        // Counted on the local archive alone, so the number is known even with the server out of
        // reach.
        r.daInviare = archivio::daInviare(locale);
        return r;
    }
    r.cifrata = c.cifrata();
    r.verificata = c.verificata();
    // A stop asked between two statements ends the sync at the end of its batch too, which is
    // where a sync may stop with nothing lost or doubled.
    r.esito = archivio::sincronizza(locale, c, 500, [&fermo, &c] {
        // The callback returns nothing, so closing the connection is its way of ending the
        // exchange.
        if (fermo.fermato())
            c.chiudi();
    });
    r.come = r.esito.riuscita ? Come::Riuscita : Come::Interrotta;
    r.causa = r.esito.errore;
    // Counted after the exchange, so that an interrupted sync reports only what is still waiting.
    r.daInviare = archivio::daInviare(locale);
    r.quando = QDateTime::currentDateTimeUtc();
    return r;
}

// The removals and notices are gathered first because both Riuscita and Interrotta append them: a
// sync that stops midway may already have removed installations here.
QString messaggioSincronizzazione(const RisultatoSincronizzazione& r) {
    const archivio::EsitoSincronizzazione& e = r.esito;
    QString eliminati;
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
        return QStringLiteral("Sincronizzazione riuscita: inviate %1, ricevute %2 registrazioni.")
                   .arg(e.inviate)
                   .arg(e.ricevute) +
               eliminati;
    case Come::NonRaggiungibile:
    // finita() answers this case with passwordRichiesta() and does not use this text.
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
    // The switch has no default, so a compiler can warn when a new value of Come is left out; this
    // line serves only a value outside the enum.
    return QString();
}

QString statoSincronizzazione(const RisultatoSincronizzazione& r) {
    // With 3 records waiting this is ", 3 registrazioni da inviare"; with none it is empty and the
    // line ends without it.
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
    case Come::LocaleNonScrivibile:
        return QStringLiteral("Archivio condiviso: archivio locale non scrivibile");
    }
    return QString();
}

QString dettaglioSincronizzazione(const RisultatoSincronizzazione& r) {
    if (r.come == Come::NonImpostato)
        return QString();
    // `quando` is kept in UTC and becomes local time only for display.
    const QString ora =
        QLocale().toString(r.quando.toLocalTime(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // `verificata` is tested before `cifrata` because a verified connection is encrypted too: the
    // other way round, a verified server would be shown as not verified.
    if (r.come == Come::Riuscita)
        return QStringLiteral("Ultima sincronizzazione riuscita: %1; %2")
            .arg(ora, r.verificata ? QStringLiteral("connessione cifrata, server verificato")
                      : r.cifrata  ? QStringLiteral("connessione cifrata, server non verificato")
                                   : QStringLiteral("connessione in chiaro"));
    return QStringLiteral("Sincronizzazione non riuscita il %1: %2").arg(ora, r.causa);
}

} // namespace app
