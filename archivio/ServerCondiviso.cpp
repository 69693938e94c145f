/*
 * Turns a libpq connection string or the user's saved settings into an ImpostazioniServer, and
 * writes such settings back. Both string forms, the address and the name=value list, end in
 * impostaDaConnessione(), so a password, a malformed name or a bad value is refused the same way
 * in either. What a string leaves out stays empty or 0, which means libpq decides. Loading and
 * saving share one settings group and leave `altre` out, so that field is filled only from a
 * connection string.
 */
#include "ServerCondiviso.h"

#include "ArchivioImpostazioni.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace archivio {

namespace {

// Loading and saving must use the same group: renaming it leaves settings already saved unread.
constexpr QLatin1String kSezione("ArchivioCondiviso");

// One setting of a connection string into the settings.
bool impostaDaConnessione(const QString& nome, const QString& valore, ImpostazioniServer& i,
                          QString& errore) {
    // A name has no "=" in it, so an entry of `altre` splits unambiguously at its first "=" even
    // when the value holds another.
    static const QRegularExpression kNome(QStringLiteral("^[a-z_]+$"));
    // Tested before anything is stored, so the password reaches neither `altre` nor the error
    // text.
    if (nome == QLatin1String("password")) {
        errore = QStringLiteral("la password non va sulla riga di comando: libpq la trova nel "
                                "file delle password (~/.pgpass o PGPASSFILE), nel file dei "
                                "servizi o in PGPASSWORD");
        return false;
    }
    if (!kNome.match(nome).hasMatch()) {
        errore = QStringLiteral("impostazione sconosciuta nella connessione: %1").arg(nome);
        return false;
    }
    bool ok = true;
    // A mode outside modiTls() sets `ok` to false in the condition itself and falls through; the
    // last test then keeps sslmode out of `altre`. With "sslmode=foo" nothing is stored and the
    // call fails. A name given twice keeps its last value, except in `altre`, which keeps both.
    if (nome == QLatin1String("host"))
        i.host = valore;
    else if (nome == QLatin1String("port"))
        i.porta = valore.toInt(&ok);
    else if (nome == QLatin1String("dbname"))
        i.database = valore;
    else if (nome == QLatin1String("user"))
        i.utente = valore;
    else if (nome == QLatin1String("service"))
        i.servizio = valore;
    else if (nome == QLatin1String("sslmode") && (ok = modiTls().contains(valore)))
        i.modoTls = valore;
    else if (nome != QLatin1String("sslmode"))
        i.altre << nome + QLatin1Char('=') + valore;
    if (!ok)
        errore = QStringLiteral("valore non valido per %1: %2").arg(nome, valore);
    return ok;
}

// A postgresql:// address.
bool leggiIndirizzo(const QString& testo, ImpostazioniServer& i, QString& errore) {
    const QUrl url(testo, QUrl::StrictMode);
    if (!url.isValid()) {
        errore = QStringLiteral("indirizzo non valido: %1").arg(url.errorString());
        return false;
    }
    // Passed on only to get the one refusal message; this call never succeeds.
    if (!url.password().isEmpty())
        return impostaDaConnessione(QStringLiteral("password"), url.password(), i, errore);
    // The path begins with a slash: "/archivio" gives "archivio", and no path gives an empty name.
    const QString database = url.path(QUrl::FullyDecoded).mid(1);
    const std::pair<const char*, QString> parti[] = {
        {"host", url.host(QUrl::FullyDecoded)},
        {"port", url.port() > 0 ? QString::number(url.port()) : QString()},
        {"dbname", database},
        {"user", url.userName(QUrl::FullyDecoded)}};
    // Parts the address lacks are skipped: an empty port would otherwise fail as an invalid
    // number.
    for (const auto& [nome, valore] : parti)
        if (!valore.isEmpty() && !impostaDaConnessione(QLatin1String(nome), valore, i, errore))
            return false;
    for (const auto& [nome, valore] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        if (!impostaDaConnessione(nome, valore, i, errore))
            return false;
    return true;
}

bool leggiTestoConnessione(const QString& testo, ImpostazioniServer& i, QString& errore) {
    // Whatever the caller had in `i` is lost, even when the text is then refused; after a failure
    // it may hold the settings read so far.
    i = ImpostazioniServer();
    if (testo.trimmed().isEmpty()) {
        errore = QStringLiteral("la connessione è vuota");
        return false;
    }
    // What the string leaves out is libpq's to find: its defaults, the service file, PG*.
    i.porta = 0;
    i.modoTls.clear();
    if (testo.startsWith(QLatin1String("postgresql://")) ||
        testo.startsWith(QLatin1String("postgres://")))
        return leggiIndirizzo(testo, i, errore);
    // nome = valore, the value bare or in single quotes, a backslash taking the next character.
    qsizetype k = 0;
    const auto spazi = [&] {
        while (k < testo.size() && testo.at(k).isSpace())
            ++k;
    };
    for (spazi(); k < testo.size(); spazi()) {
        const qsizetype inizio = k;
        while (k < testo.size() && testo.at(k) != QLatin1Char('=') && !testo.at(k).isSpace())
            ++k;
        const QString nome = testo.mid(inizio, k - inizio);
        spazi();
        if (k >= testo.size() || testo.at(k) != QLatin1Char('=')) {
            errore = QStringLiteral("manca \"=\" dopo \"%1\" nella connessione").arg(nome);
            return false;
        }
        ++k;
        // Spaces after "=" are skipped, so an empty value must be written as ''. In "host=
        // dbname=x" the host becomes "dbname=x".
        spazi();
        const bool virgolette = k < testo.size() && testo.at(k) == QLatin1Char('\'');
        k += virgolette ? 1 : 0;
        QString valore;
        for (; k < testo.size(); ++k) {
            const QChar c = testo.at(k);
            if (virgolette ? c == QLatin1Char('\'') : c.isSpace())
                break;
            if (c == QLatin1Char('\\') && k + 1 < testo.size())
                ++k;
            valore += testo.at(k);
        }
        // Reaching the end of the text means the loop never met the closing quote.
        if (virgolette && k >= testo.size()) {
            errore = QStringLiteral("manca la virgoletta di chiusura nella connessione");
            return false;
        }
        k += virgolette ? 1 : 0;
        if (!impostaDaConnessione(nome, valore, i, errore))
            return false;
    }
    return true;
}

} // namespace

bool leggiConnessione(const QString& testo, ImpostazioniServer& i, QString& errore) {
    if (!leggiTestoConnessione(testo, i, errore))
        return false;
    // Host and user alone are not enough: "host=a user=b" parses but is refused here.
    if (i.configurato())
        return true;
    errore = QStringLiteral("la connessione non indica né il database (dbname) né un servizio "
                            "(service)");
    return false;
}

// The order of `altre` counts: the same extra settings listed differently compare as different.
bool ImpostazioniServer::operator==(const ImpostazioniServer& o) const {
    return host == o.host && porta == o.porta && database == o.database && utente == o.utente &&
           modoTls == o.modoTls && servizio == o.servizio && altre == o.altre;
}

// Also the list of accepted values, matched exactly, for connection strings and for saved
// settings.
QStringList modiTls() {
    return {QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
            QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
}

ImpostazioniServer caricaImpostazioniServer() {
    QSettings s = impostazioni::archivioUtente();
    s.beginGroup(kSezione);
    ImpostazioniServer i;
    i.host = s.value(QStringLiteral("host")).toString();
    i.porta = s.value(QStringLiteral("porta"), 0).toInt();
    i.database = s.value(QStringLiteral("database")).toString();
    i.utente = s.value(QStringLiteral("utente")).toString();
    i.servizio = s.value(QStringLiteral("servizio")).toString();
    // A saved mode not in the list, the empty one included, leaves the default, which is empty.
    const QString modo = s.value(QStringLiteral("tls"), i.modoTls).toString();
    if (modiTls().contains(modo))
        i.modoTls = modo;
    // Earlier versions saved port 5432 and TLS mode "prefer" whatever the user did, which
    // overrode the service file and PGSSLMODE: those two are libpq's own defaults, so read as
    // unset they change nothing but let the service and the environment speak again.
    if (!s.contains(QStringLiteral("impostato"))) {
        // Only the marker's presence is tested, not its value. Without it 5432 becomes 0 while
        // 5433 stays; with it, a saved 5432 is kept as the user's choice.
        i.porta = i.porta == 5432 ? 0 : i.porta;
        i.modoTls = i.modoTls == QLatin1String("prefer") ? QString() : i.modoTls;
    }
    return i;
}

void salvaImpostazioniServer(const ImpostazioniServer& i) {
    QSettings s = impostazioni::archivioUtente();
    s.beginGroup(kSezione);
    // Unset fields are written too, as empty text or 0, so clearing a field replaces its earlier
    // saved value.
    s.setValue(QStringLiteral("host"), i.host);
    s.setValue(QStringLiteral("porta"), i.porta);
    s.setValue(QStringLiteral("database"), i.database);
    s.setValue(QStringLiteral("utente"), i.utente);
    s.setValue(QStringLiteral("tls"), i.modoTls);
    s.setValue(QStringLiteral("servizio"), i.servizio);
    // What is saved from now on is what the user set.
    s.setValue(QStringLiteral("impostato"), 2);
}

} // namespace archivio
