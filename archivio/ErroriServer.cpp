/*
 * Turns a failure reported by the server or by libpq into an ErroreServer whose cause is an
 * Italian sentence, keeping the raw text beside it. A failed connection is recognised by phrases
 * in libpq's message, a refused statement by its SQLSTATE. Both are chains of tests in which the
 * first match wins, so the narrower cases have to stand before the wider ones.
 */
#include "ErroriServer.h"

namespace archivio {

namespace {

bool contiene(const QString& testo, const char* parte) {
    return testo.contains(QLatin1String(parte), Qt::CaseInsensitive);
}

QString causaConnessione(const QString& t, const ImpostazioniServer& i) {
    // With no host in the settings the sentence reads "il server del servizio o predefinito ...",
    // without quotes; a given host is quoted.
    const QString server = i.host.isEmpty() ? QStringLiteral("del servizio o predefinito")
                                            : QStringLiteral("\"%1\"").arg(i.host);
    if (t.isEmpty())
        return QStringLiteral("nessuna connessione con il server");
    if (contiene(t, "could not translate host name") || contiene(t, "unknown host"))
        return QStringLiteral("il server %1 non si trova (nome sconosciuto)").arg(server);
    if (contiene(t, "Connection refused"))
        return QStringLiteral("il server %1 rifiuta la connessione: non è in ascolto a "
                              "quell'indirizzo e porta")
            .arg(server);
    if (contiene(t, "timeout expired") || contiene(t, "timed out"))
        return QStringLiteral("il server %1 non risponde").arg(server);
    // The same test that callers get as a public function, so the sentence shown and their own
    // decision cannot disagree.
    if (autenticazioneRifiutata(t))
        return QStringLiteral("autenticazione non riuscita: password mancante o errata per "
                              "l'utente");
    if (contiene(t, "server does not support SSL"))
        return QStringLiteral("il server non offre connessioni cifrate, che la modalità TLS "
                              "scelta richiede");
    // Several certificate failures end here, so libpq's own text is appended to tell them apart.
    if (contiene(t, "certificate") || contiene(t, "root certificate file"))
        return QStringLiteral("il certificato del server non è stato verificato (serve il "
                              "certificato dell'autorità che lo ha firmato, e il nome del "
                              "server deve essere quello del certificato): %1")
            .arg(t);
    // Must stay before the next test: this message also contains "no pg_hba.conf entry", and would
    // otherwise tell the user that the server does not admit them, when choosing a TLS mode that
    // encrypts is enough.
    if (contiene(t, "no pg_hba.conf entry") && contiene(t, "no encryption"))
        return QStringLiteral("il server accetta solo connessioni cifrate: scegliere una "
                              "modalità TLS che cifra");
    if (contiene(t, "no pg_hba.conf entry"))
        return QStringLiteral("il server non ammette questo utente da questo computer");
    // PostgreSQL says "does not exist" of a missing database and of a missing role alike; the
    // second word looked for here and in the next test separates the two.
    if (contiene(t, "does not exist") && contiene(t, "database"))
        return QStringLiteral("il database indicato non esiste sul server");
    if (contiene(t, "role") && contiene(t, "does not exist"))
        return QStringLiteral("l'utente indicato non esiste sul server");
    if (contiene(t, "definition of service"))
        return QStringLiteral("il servizio indicato non è nel file dei servizi");
    // A message that matches none of the English phrases above is shown as libpq worded it.
    return QStringLiteral("connessione non riuscita: %1").arg(t);
}

} // namespace

bool autenticazioneRifiutata(const QString& t) {
    return contiene(t, "password authentication failed") || contiene(t, "no password supplied") ||
           contiene(t, "authentication failed");
}

// With `persa` the text is not examined: the cause is fixed, and the text is only kept in `testo`.
// Otherwise causaConnessione() picks the cause.
ErroreServer erroreConnessione(const QString& testo, const ImpostazioniServer& impostazioni,
                               bool persa) {
    ErroreServer e;
    e.testo = testo;
    e.causa = persa ? QStringLiteral("la connessione con il server si è interrotta")
                    : causaConnessione(testo, impostazioni);
    return e;
}

// Whole codes are compared before their class. 57014 begins with "57", so after the class tests it
// would read as a server stopped or restarted instead of a cancelled statement. P0001 and P5934
// pass the server's text through unchanged as the cause.
ErroreServer erroreDelServer(const QString& sqlstate, const QString& testo, bool interrotta) {
    ErroreServer e;
    e.sqlstate = sqlstate;
    e.testo = testo;
    // The first two characters of a SQLSTATE are its class: 53100 gives "53", insufficient
    // resources. An empty code gives an empty class and falls to the last branch, which shows the
    // code and the text.
    const QString classe = sqlstate.left(2);
    // PostgreSQL reports 57014 both for a statement the client cancelled and for one that ran past
    // its time limit; only `interrotta` can tell which it was.
    if (sqlstate == QLatin1String("57014"))
        e.causa = interrotta ? QStringLiteral("sincronizzazione interrotta dall'utente")
                             : QStringLiteral("il server non ha concluso un'operazione entro "
                                              "il tempo massimo");
    else if (sqlstate == QLatin1String("55P03"))
        e.causa = QStringLiteral("l'archivio condiviso è tenuto da un'altra sessione oltre il "
                                 "tempo massimo di attesa");
    else if (sqlstate == QLatin1String("25P03"))
        e.causa = QStringLiteral("il server ha chiuso la sessione rimasta ferma troppo a lungo");
    else if (sqlstate == QLatin1String("42501"))
        e.causa = QStringLiteral("l'utente non ha diritti sull'archivio condiviso (non è nel "
                                 "gruppo installatori?)");
    else if (sqlstate == QLatin1String("42P01") || sqlstate == QLatin1String("42883"))
        e.causa = QStringLiteral("il database non contiene l'archivio condiviso, o ne contiene "
                                 "una versione diversa");
    else if (sqlstate == QLatin1String("3D000"))
        e.causa = QStringLiteral("il database indicato non esiste sul server");
    else if (sqlstate == QLatin1String("P0001") || sqlstate == QLatin1String("P5934"))
        e.causa = testo;
    else if (classe == QLatin1String("08"))
        e.causa = QStringLiteral("la connessione con il server si è interrotta");
    else if (classe == QLatin1String("28"))
        e.causa = QStringLiteral("autenticazione non riuscita");
    else if (classe == QLatin1String("40"))
        e.causa = QStringLiteral("conflitto con un'altra sessione sul server: riprovare");
    else if (classe == QLatin1String("53"))
        e.causa = QStringLiteral("il server non ha risorse sufficienti (disco o memoria)");
    else if (classe == QLatin1String("57"))
        e.causa = QStringLiteral("il server è stato fermato o riavviato");
    else if (classe == QLatin1String("22") || classe == QLatin1String("23"))
        e.causa = QStringLiteral("il server ha rifiutato un dato (%1): %2").arg(sqlstate, testo);
    else
        e.causa = QStringLiteral("errore del server (%1): %2").arg(sqlstate, testo);
    return e;
}

} // namespace archivio
