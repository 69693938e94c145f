#include "Sincronizzazione.h"

#include "CampiCliente.h"
#include "ControlloIntegrita.h"
#include "ErroriArchivio.h"
#include "Ricerca.h"
#include "Transazione.h"
#include "Unioni.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace archivio {

namespace {

// The installation's own fields as both tables name them: the code, the customer's, the label.
QString campiImpianto() {
    return QStringLiteral("codice, %1, etichetta").arg(colonneCliente());
}
const int kCampiCliente = static_cast<int>(campiCliente().size());

// The server's times in the archive's own text form, UTC with milliseconds.
constexpr const char* kOraServer =
    "to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')";

// Puts a column name into the to_char expression, so that times fetched from the server arrive as
// text such as 2024-03-05T14:07:09.250Z. In that form the order of the text is also the order of
// time.
QString oraServer(const char* colonna) {
    return QString::fromLatin1(kOraServer).arg(QLatin1String(colonna));
}

class Fallimento {
public:
    explicit Fallimento(EsitoSincronizzazione& e) : e_(e) {}
    bool operator()(const QSqlError& errore, QSqlDatabase* annulla = nullptr) {
        e_.errore = causa(errore);
        // Only SQLite's codes are numbers: the server's never read as damage here.
        e_.archivioDanneggiato = e_.archivioDanneggiato || danneggiato(errore);
        if (annulla != nullptr)
            annulla->rollback();
        return false;
    }
    bool operator()(const ErroreServer& errore, ConnessioneServer* annulla = nullptr) {
        e_.errore = errore.causa;
        if (annulla != nullptr)
            annulla->annulla();
        return false;
    }

private:
    EsitoSincronizzazione& e_;
};

// QtSql binds a null QString as SQL NULL; this gives an empty string that is not null instead, so
// a missing text is stored as empty text. Other values pass as their text.
QString nonNullo(const QVariant& v) {
    const QString s = v.toString();
    return s.isNull() ? QString(QLatin1String("")) : s;
}

// Once the server has committed a batch, the laptop marks its rows as sent in one transaction
// of its own: `righe` are the marking statement's values, one list per row.
bool segnaInviati(QSqlDatabase& locale, ConnessioneServer& server, const QString& segna,
                  const QList<QVariantList>& righe, Fallimento& fallito) {
    if (!server.conferma())
        return fallito(server.errore(), &server);
    if (QSqlError e; !iniziaScrittura(locale, e))
        return fallito(e);
    QSqlQuery m(locale);
    m.prepare(segna);
    for (const QVariantList& valori : righe) {
        for (const QVariant& v : valori)
            m.addBindValue(v);
        if (!m.exec())
            return fallito(m.lastError(), &locale);
    }
    return locale.commit() || fallito(locale.lastError(), &locale);
}

// Removes here an installation `autore` removed for the team. The records of this laptop that
// had not reached the server go with it, and the user is told; so is he of those this sync sent,
// which the server keeps with the removed installation.
bool togliImpianto(QSqlDatabase& locale, const QVariant& id, const QString& autore,
                   EsitoSincronizzazione& esito, QSqlError& e) {
    QSqlQuery n(locale);
    n.prepare(QStringLiteral("SELECT nome, codice, (SELECT count(*) FROM registrazioni r WHERE "
                             "r.impianto = i.id AND NOT EXISTS (SELECT 1 FROM "
                             "registrazioni_inviate s WHERE s.registrazione = r.id)) "
                             "FROM impianti i WHERE id = ?"));
    n.addBindValue(id);
    QSqlQuery t(locale);
    t.prepare(QStringLiteral("DELETE FROM impianti WHERE id = ?"));
    t.addBindValue(id);
    QSqlQuery c(locale);
    c.prepare(QStringLiteral("DELETE FROM eliminazioni_da_inviare WHERE impianto = ?"));
    c.addBindValue(id);
    // Kept for good: what the server still sends of it is left out.
    QSqlQuery l(locale);
    l.prepare(QStringLiteral("INSERT OR IGNORE INTO impianti_eliminati (impianto) VALUES (?)"));
    l.addBindValue(id);
    if (!n.exec() || !c.exec() || !l.exec()) {
        e = n.lastError().isValid() ? n.lastError()
                                    : (c.lastError().isValid() ? c.lastError() : l.lastError());
        return false;
    }
    if (!n.next())
        return true; // not here, or removed here already
    const QString nome = n.value(0).toString();
    const QString codice = n.value(1).toString();
    const int nonInviate = n.value(2).toInt();
    n.finish();
    if (!t.exec()) {
        e = t.lastError();
        return false;
    }
    ++esito.eliminati;
    esito.scartate += nonInviate;
    const int appenaInviate = esito.inviatePerImpianto.value(QUuid::fromString(id.toString()));
    if (nonInviate > 0)
        esito.avvisi << QStringLiteral("L'impianto %1 (periferica %2) è stato eliminato per tutti "
                                       "da %3; tolte con esso le registrazioni di questo computer "
                                       "non ancora inviate: %4.")
                            .arg(nome, codice, autore)
                            .arg(nonInviate);
    else if (appenaInviate > 0)
        esito.avvisi << QStringLiteral("L'impianto %1 (periferica %2) è stato eliminato per tutti "
                                       "da %3; le registrazioni inviate ora da questo computer "
                                       "(%4) restano sul server con l'impianto, che "
                                       "l'amministratore può ripristinare.")
                            .arg(nome, codice, autore)
                            .arg(appenaInviate);
    return true;
}

bool togliImpianti(QSqlDatabase& locale, const QList<QPair<QVariant, QString>>& impianti,
                   EsitoSincronizzazione& esito, Fallimento& fallito) {
    if (QSqlError e; !iniziaScrittura(locale, e))
        return fallito(e);
    QSqlError e;
    for (const auto& [id, autore] : impianti)
        if (!togliImpianto(locale, id, autore, esito, e))
            return fallito(e, &locale);
    return locale.commit() || fallito(locale.lastError(), &locale);
}

// This laptop's removals, a batch per server transaction; each leaves the queue once the
// server has committed it. The server notes a removal once however often it hears of it.
bool inviaEliminazioni(QSqlDatabase& locale, ConnessioneServer& server, int lotto,
                       EsitoSincronizzazione& esito, const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    for (;;) {
        QSqlQuery l(locale);
        l.setForwardOnly(true);
        l.prepare(QStringLiteral("SELECT impianto, quando FROM eliminazioni_da_inviare "
                                 "ORDER BY quando, impianto LIMIT ?"));
        l.addBindValue(lotto);
        if (!l.exec())
            return fallito(l.lastError());
        QList<QVariantList> inviate;
        if (!server.inizia())
            return fallito(server.errore());
        RichiestaServer s(server);
        s.prepare(QStringLiteral("SELECT public.elimina_impianto(CAST(? AS uuid), "
                                 "CAST(? AS timestamptz))"));
        // Beyond an installer's removals for the hour, the rest wait here for a later sync,
        // and the sync goes on with the records.
        bool limite = false;
        while (!limite && l.next()) {
            if (!server.esegui(QStringLiteral("SAVEPOINT eliminazione")))
                return fallito(server.errore(), &server);
            s.addBindValue(l.value(0));
            s.addBindValue(l.value(1));
            if (s.exec()) {
                inviate.append({l.value(0)});
                continue;
            }
            if (s.lastError().sqlstate != QLatin1String("P5934"))
                return fallito(s.lastError(), &server);
            limite = true;
            esito.avvisi << QStringLiteral("Eliminazioni rimandate: %1.").arg(s.lastError().causa);
            if (!server.esegui(QStringLiteral("ROLLBACK TO SAVEPOINT eliminazione")))
                return fallito(server.errore(), &server);
        }
        l.finish();
        if (inviate.isEmpty()) {
            server.annulla();
            return true;
        }
        if (!segnaInviati(locale, server,
                          QStringLiteral("DELETE FROM eliminazioni_da_inviare WHERE impianto = ?"),
                          inviate, fallito))
            return false;
        if (dopoLotto)
            dopoLotto();
        if (limite)
            return true;
    }
}

// The installations the server does not have, a batch at a time, then marked as sent.
bool inviaImpianti(QSqlDatabase& locale, ConnessioneServer& server, int lotto,
                   EsitoSincronizzazione& esito, const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    for (;;) {
        QSqlQuery l(locale);
        l.setForwardOnly(true);
        l.prepare(QStringLiteral("SELECT id, %1, creato FROM impianti i WHERE NOT EXISTS "
                                 "(SELECT 1 FROM impianti_inviati s WHERE s.impianto = i.id) "
                                 "LIMIT ?")
                      .arg(campiImpianto()));
        l.addBindValue(lotto);
        if (!l.exec())
            return fallito(l.lastError());
        QList<QVariantList> inviati;
        if (!server.inizia())
            return fallito(server.errore());
        RichiestaServer s(server);
        s.prepare(QStringLiteral("INSERT INTO impianti (id, %1, creato) VALUES (CAST(? AS uuid), "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CAST(? AS timestamptz)) "
                                 "ON CONFLICT (id) DO NOTHING")
                      .arg(campiImpianto()));
        while (l.next()) {
            for (int c = 0; c < kCampiCliente + 4; ++c)
                s.addBindValue(nonNullo(l.value(c)));
            if (!s.exec())
                return fallito(s.lastError(), &server);
            inviati.append({l.value(0)});
        }
        l.finish();
        if (inviati.isEmpty()) {
            server.annulla();
            return true;
        }
        if (!segnaInviati(locale, server,
                          QStringLiteral("INSERT OR IGNORE INTO impianti_inviati (impianto) "
                                         "VALUES (?)"),
                          inviati, fallito))
            return false;
        if (dopoLotto)
            dopoLotto();
    }
}

// A record's columns sent: id, impianto, quando, tipo, esito, record, immagine, differenze,
// tecnico, interruzione.
constexpr int kColonneInviate = 10;

// The records the server does not have, a batch per transaction; each is marked as sent, with
// the server's signature, only once the server has committed it. A record the server already
// holds (a sync cut off after the server's commit) is not sent again, only marked.
bool inviaRegistrazioni(QSqlDatabase& locale, ConnessioneServer& server, int lotto,
                        EsitoSincronizzazione& esito, const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    for (;;) {
        QSqlQuery l(locale);
        l.setForwardOnly(true);
        // From the queue, in order; a record of an installation the server does not have yet
        // (made here while this sync ran) waits for the next sync.
        l.prepare(QStringLiteral("SELECT r.id, r.impianto, r.quando, r.tipo, r.esito, r.record, "
                                 "r.immagine, r.differenze, r.autore, r.interruzione "
                                 "FROM registrazioni_da_inviare c "
                                 "JOIN registrazioni r ON r.id = c.registrazione WHERE EXISTS "
                                 "(SELECT 1 FROM impianti_inviati s WHERE s.impianto = "
                                 "r.impianto) ORDER BY c.quando, c.registrazione LIMIT ?"));
        l.addBindValue(lotto);
        if (!l.exec())
            return fallito(l.lastError());
        QList<QVariantList> firmate;
        if (!server.inizia())
            return fallito(server.errore());
        RichiestaServer s(server);
        s.prepare(QStringLiteral(
            "INSERT INTO registrazioni (id, impianto, quando, tipo, esito, record, immagine, "
            "differenze, tecnico, interruzione) VALUES (CAST(? AS uuid), CAST(? AS uuid), "
            "CAST(? AS timestamptz), ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING "
            "RETURNING autore"));
        RichiestaServer gia(server);
        gia.prepare(QStringLiteral("SELECT autore FROM registrazioni WHERE id = CAST(? AS uuid)"));
        RichiestaServer tolto(server);
        tolto.prepare(QStringLiteral("SELECT autore FROM eliminazioni WHERE impianto = "
                                     "CAST(? AS uuid) ORDER BY arrivo DESC LIMIT 1"));
        // Installations removed by another since this sync began, and by whom.
        QList<QPair<QVariant, QString>> rimossi;
        while (l.next()) {
            const QString id = l.value(0).toString();
            // The technician's name as this laptop wrote it travels beside the server's
            // signature.
            for (int c = 0; c < kColonneInviate; ++c)
                s.addBindValue(l.value(c));
            if (!s.exec())
                return fallito(s.lastError(), &server);
            QString autore;
            if (s.next()) {
                autore = s.value(0).toString();
                ++esito.inviate;
                ++esito.inviatePerImpianto[QUuid::fromString(l.value(1).toString())];
            } else {
                gia.addBindValue(id);
                if (!gia.exec())
                    return fallito(gia.lastError(), &server);
                if (!gia.next()) {
                    // Left out by the server: the installation was removed meanwhile.
                    tolto.addBindValue(l.value(1));
                    if (!tolto.exec() || !tolto.next())
                        return fallito(tolto.lastError(), &server);
                    rimossi.append({l.value(1), tolto.value(0).toString()});
                    continue;
                }
                autore = gia.value(0).toString();
            }
            firmate.append({id, autore});
        }
        l.finish();
        if (firmate.isEmpty() && rimossi.isEmpty()) {
            server.annulla();
            return true;
        }
        if (!segnaInviati(locale, server,
                          QStringLiteral("INSERT OR IGNORE INTO registrazioni_inviate "
                                         "(registrazione, autore) VALUES (?, ?)"),
                          firmate, fallito))
            return false;
        if (!rimossi.isEmpty() && !togliImpianti(locale, rimossi, esito, fallito))
            return false;
        if (dopoLotto)
            dopoLotto();
    }
}

// The rows the server received after the last one fetched here, up to `fino`, in the one order
// of arrival shared by removals, installations and records: an installation always comes
// before its records. `righe` holds one list of values per row, its arrival number first.
struct Arrivati {
    QList<QVariantList> righe;
    int letti = 0; // rows read, at most the batch
};

bool leggiArrivati(ConnessioneServer& server, const QString& selezione, qint64 dopo, qint64 fino,
                   int lotto, Arrivati& a, ErroreServer& e) {
    RichiestaServer s(server);
    s.prepare(selezione);
    if (!server.esegui(s.testo(), {dopo, fino, lotto}, &a.righe)) {
        e = server.errore();
        return false;
    }
    a.letti = int(a.righe.size());
    return true;
}

qint64 ultimoRicevuto(QSqlDatabase& locale) {
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("SELECT ultimo FROM sincronizzazione WHERE tabella = 'arrivo'"));
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

bool segnaRicevuto(QSqlDatabase& locale, qint64 ultimo, QSqlError& errore) {
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO sincronizzazione (tabella, ultimo) "
                             "VALUES ('arrivo', ?)"));
    q.addBindValue(ultimo);
    if (q.exec())
        return true;
    errore = q.lastError();
    return false;
}

// Whether this laptop removed the installation, or heard of its removal for the team.
bool eliminatoQui(QSqlDatabase& locale, const QVariant& impianto, bool& eliminato, QSqlError& e) {
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("SELECT 1 FROM impianti_eliminati WHERE impianto = ?"));
    q.addBindValue(impianto.toString());
    if (!q.exec()) {
        e = q.lastError();
        return false;
    }
    eliminato = q.next();
    return true;
}

// The server sends only installations it holds as not removed, so one removed here, or heard of
// as removed, that comes again was brought back by the administrator: it is let back in, with
// its records after it, unless this laptop removed it again since (waiting to tell the server).
bool lasciaTornare(QSqlDatabase& locale, const QVariant& impianto, QSqlError& e) {
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("DELETE FROM impianti_eliminati WHERE impianto = ? AND NOT EXISTS "
                             "(SELECT 1 FROM eliminazioni_da_inviare d WHERE d.impianto = ?)"));
    q.addBindValue(impianto.toString());
    q.addBindValue(impianto.toString());
    if (q.exec())
        return true;
    e = q.lastError();
    return false;
}

bool aggiungiImpianto(QSqlDatabase& locale, const QVariantList& s, bool& nuova, QSqlError& e) {
    // arrivo, id, the fields, creato
    if (!lasciaTornare(locale, s.value(1), e))
        return false;
    bool eliminato = false;
    if (!eliminatoQui(locale, s.value(1), eliminato, e))
        return false;
    if (eliminato)
        return true;
    Impianto i;
    i.id = QUuid::fromString(s.value(1).toString());
    i.codice = nonNullo(s.value(2));
    // The server's row holds the customer's fields in the order campiImpianto() asked for them.
    int colonna = 3;
    for (const CampoCliente& campo : campiCliente())
        i.cliente.*campo.valore = nonNullo(s.value(colonna++));
    i.etichetta = nonNullo(s.value(13));
    const QString creato = s.value(14).toString();
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO impianti (id, %1, creato, attivita, ricerca) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(campiImpianto()));
    q.addBindValue(s.value(1).toString());
    for (int k = 2; k <= 13; ++k)
        q.addBindValue(nonNullo(s.value(k)));
    q.addBindValue(creato);
    q.addBindValue(creato);
    q.addBindValue(testoRicercabile(i));
    if (!q.exec()) {
        e = q.lastError();
        return false;
    }
    nuova = q.numRowsAffected() > 0;
    QSqlQuery m(locale);
    m.prepare(QStringLiteral("INSERT OR IGNORE INTO impianti_inviati (impianto) VALUES (?)"));
    m.addBindValue(s.value(1).toString());
    if (!m.exec()) {
        e = m.lastError();
        return false;
    }
    return true;
}

// A record of an installation removed here is left out: removing it was this laptop's choice.
// Any other record finds its installation here, fetched before it: one that does not is a
// fault, and stops the fetch before its mark moves past the record.
bool aggiungiRegistrazione(QSqlDatabase& locale, const QVariantList& s, bool& nuova, QSqlError& e) {
    // arrivo, id, impianto, quando, autore, tipo, esito, record, immagine, differenze, tecnico,
    // interruzione
    bool eliminato = false;
    if (!eliminatoQui(locale, s.value(2), eliminato, e))
        return false;
    if (eliminato)
        return true;
    QSqlQuery suo(locale);
    suo.prepare(QStringLiteral("SELECT 1 FROM impianti WHERE id = ?"));
    suo.addBindValue(s.value(2));
    if (!suo.exec()) {
        e = suo.lastError();
        return false;
    }
    if (!suo.next()) {
        e = QSqlError(QString(),
                      QStringLiteral("il server ha mandato una registrazione di un impianto "
                                     "che non ha mandato prima"),
                      QSqlError::TransactionError);
        return false;
    }
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO registrazioni (id, impianto, quando, autore, "
                             "tipo, esito, record, immagine, differenze, interruzione) VALUES (?, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Here, as on the laptop that wrote it, the record's own author is the technician's name
    // (the server's signature where a record carries none); the signature is kept beside it.
    const QString tecnico = s.value(10).toString();
    for (int k = 1; k <= 9; ++k)
        q.addBindValue(k == 4 && !tecnico.isEmpty() ? QVariant(tecnico) : s.value(k));
    q.addBindValue(s.value(11));
    if (!q.exec()) {
        e = q.lastError();
        return false;
    }
    nuova = q.numRowsAffected() > 0;
    if (nuova && !dopoLAggiunta(locale, Tipo(s.value(5).toInt()), s.value(2).toString(),
                                s.value(3).toString(), s.value(9).toString(), e))
        return false;
    QSqlQuery m(locale);
    m.prepare(QStringLiteral("INSERT OR IGNORE INTO registrazioni_inviate (registrazione, "
                             "autore) VALUES (?, ?)"));
    m.addBindValue(s.value(1));
    m.addBindValue(s.value(4));
    if (!m.exec()) {
        e = m.lastError();
        return false;
    }
    return true;
}

// A removal by the team: the installation goes here too, with whatever the laptop held of it.
bool aggiungiEliminazione(QSqlDatabase& locale, const QVariantList& s, bool& nuova,
                          EsitoSincronizzazione& esito, QSqlError& e) {
    // arrivo, impianto, autore
    const int prima = esito.eliminati;
    if (!togliImpianto(locale, s.value(1), s.value(2).toString(), esito, e))
        return false;
    nuova = esito.eliminati > prima;
    return true;
}

enum Genere { Eliminazioni, Impianti, Registrazioni, Generi };

const QString& selezione(int genere) {
    static const QString kSelezioni[Generi] = {
        QStringLiteral("SELECT arrivo, impianto::text, autore FROM eliminazioni WHERE arrivo > ? "
                       "AND arrivo <= ? ORDER BY arrivo LIMIT ?"),
        // What the server keeps of removed installations stays there, hidden.
        QStringLiteral("SELECT arrivo, id::text, %1, %2 FROM impianti WHERE arrivo > ? AND "
                       "arrivo <= ? AND eliminato IS NULL ORDER BY arrivo LIMIT ?")
            .arg(campiImpianto(), oraServer("creato")),
        QStringLiteral("SELECT arrivo, id::text, impianto::text, %1, autore, tipo, esito, record, "
                       "immagine, differenze, tecnico, interruzione FROM registrazioni r WHERE "
                       "arrivo > ? AND arrivo <= ? AND NOT EXISTS (SELECT 1 FROM impianti i "
                       "WHERE i.id = r.impianto AND i.eliminato IS NOT NULL) ORDER BY arrivo "
                       "LIMIT ?")
            .arg(oraServer("quando")),
    };
    return kSelezioni[genere];
}

// The last arrival number on the server when the fetch begins. Numbers are taken under a lock
// held until the transaction ends, so everything up to it is committed and visible: fetching
// up to it misses nothing, and what arrives meanwhile waits for the next sync.
bool ultimoSulServer(ConnessioneServer& server, qint64& fino, ErroreServer& e) {
    ConnessioneServer::Righe r;
    if (!server.esegui(QStringLiteral("SELECT coalesce(greatest((SELECT max(arrivo) FROM "
                                      "public.eliminazioni), (SELECT max(arrivo) FROM "
                                      "public.impianti), (SELECT max(arrivo) FROM "
                                      "public.registrazioni)), 0)"),
                       {}, &r)) {
        e = server.errore();
        return false;
    }
    fino = r.value(0).value(0).toLongLong();
    return true;
}

// Adds one batch's rows up to `fino` here, in their order of arrival.
bool aggiungiArrivati(QSqlDatabase& locale, const Arrivati (&arrivati)[Generi], qint64 fino,
                      EsitoSincronizzazione& esito, QSqlError& e) {
    int prossima[Generi] = {};
    for (;;) {
        int genere = -1;
        qint64 minimo = fino;
        for (int g = 0; g < Generi; ++g) {
            if (prossima[g] >= arrivati[g].righe.size())
                continue;
            const qint64 a = arrivati[g].righe[prossima[g]].value(0).toLongLong();
            if (a <= minimo) {
                minimo = a;
                genere = g;
            }
        }
        if (genere < 0)
            return true;
        const QVariantList& riga = arrivati[genere].righe[prossima[genere]++];
        bool nuova = false;
        if (genere == Eliminazioni && !aggiungiEliminazione(locale, riga, nuova, esito, e))
            return false;
        if (genere == Impianti && !aggiungiImpianto(locale, riga, nuova, e))
            return false;
        if (genere == Registrazioni && !aggiungiRegistrazione(locale, riga, nuova, e))
            return false;
        if (nuova && genere == Impianti)
            ++esito.impiantiRicevuti;
        else if (nuova && genere == Registrazioni)
            ++esito.ricevute;
    }
}

// Everything the server received after the last row fetched here, up to the mark taken at the
// start, a batch per local transaction, which also moves this laptop's mark. A batch takes
// `lotto` rows of each kind at most and ends where the first full kind ends, so no kind's row
// is passed over.
bool ricevi(QSqlDatabase& locale, ConnessioneServer& server, int lotto,
            EsitoSincronizzazione& esito, const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    QSqlError e;
    ErroreServer es;
    qint64 fino = 0;
    if (!ultimoSulServer(server, fino, es))
        return fallito(es);
    for (qint64 dopo = ultimoRicevuto(locale); dopo < fino;) {
        Arrivati arrivati[Generi];
        qint64 fine = fino;
        for (int g = 0; g < Generi; ++g) {
            if (!leggiArrivati(server, selezione(g), dopo, fino, lotto, arrivati[g], es))
                return fallito(es);
            if (arrivati[g].letti == lotto)
                fine = std::min(fine, arrivati[g].righe.constLast().value(0).toLongLong());
        }
        if (QSqlError inizio; !iniziaScrittura(locale, inizio))
            return fallito(inizio);
        if (!aggiungiArrivati(locale, arrivati, fine, esito, e) || !segnaRicevuto(locale, fine, e))
            return fallito(e, &locale);
        if (!locale.commit())
            return fallito(locale.lastError(), &locale);
        dopo = fine;
        if (dopoLotto)
            dopoLotto();
    }
    return true;
}

// Whether the server's tables are the version this program works with; if not, why not, with
// both versions named. A server without the table of versions is at version 1.
bool versioneServerGiusta(ConnessioneServer& server, QString& errore) {
    ConnessioneServer::Righe r;
    if (!server.esegui(QStringLiteral("SELECT to_regclass('public.versione') IS NOT NULL, "
                                      "to_regclass('public.impianti') IS NOT NULL"),
                       {}, &r)) {
        errore = server.errore().causa;
        return false;
    }
    const bool conVersione = r.value(0).value(0).toString() == QLatin1String("t");
    if (!conVersione && r.value(0).value(1).toString() != QLatin1String("t")) {
        errore = QStringLiteral("il database non contiene l'archivio condiviso: l'amministratore "
                                "vi esegua archivio.sql");
        return false;
    }
    int versione = 1;
    ConnessioneServer::Righe v;
    if (conVersione &&
        !server.esegui(QStringLiteral("SELECT max(numero) FROM public.versione"), {}, &v)) {
        errore = server.errore().causa;
        return false;
    }
    if (conVersione)
        versione = v.value(0).value(0).toInt();
    if (versione == kVersioneServer)
        return true;
    errore = versione < kVersioneServer
                 ? QStringLiteral("l'archivio sul server è alla versione %1, questo programma usa "
                                  "la versione %2: l'amministratore lo aggiorni con gli script "
                                  "aggiorna-N.sql da %3 a %2")
                       .arg(versione)
                       .arg(kVersioneServer)
                       .arg(versione + 1)
                 : QStringLiteral("l'archivio sul server è alla versione %1, questo programma usa "
                                  "la versione %2: serve una versione più recente del programma")
                       .arg(versione)
                       .arg(kVersioneServer);
    return false;
}

} // namespace

int daInviare(Archivio& locale) {
    QSqlQuery q(locale.db());
    return q.exec(QStringLiteral("SELECT count(*) FROM registrazioni_da_inviare")) && q.next()
               ? q.value(0).toInt()
               : 0;
}

EsitoSincronizzazione sincronizza(Archivio& locale, ConnessioneServer& server, int lotto,
                                  const std::function<void()>& dopoLotto) {
    EsitoSincronizzazione esito;
    if (locale.stato() != Stato::Scrittura) {
        esito.errore = QStringLiteral("l'archivio locale non si può scrivere");
        return esito;
    }
    if (!server.aperta()) {
        esito.errore = server.errore().valido()
                           ? server.errore().causa
                           : QStringLiteral("nessuna connessione con il server");
        return esito;
    }
    if (!versioneServerGiusta(server, esito.errore))
        return esito;
    QSqlDatabase& db = locale.db();
    esito.riuscita = inviaEliminazioni(db, server, lotto, esito, dopoLotto) &&
                     inviaImpianti(db, server, lotto, esito, dopoLotto) &&
                     inviaRegistrazioni(db, server, lotto, esito, dopoLotto) &&
                     ricevi(db, server, lotto, esito, dopoLotto);
    if (esito.archivioDanneggiato)
        segnalaDanno(locale.percorso(), esito.errore);
    return esito;
}

// With the server out of reach and nothing to send it does not claim that the archive is up to
// date, since others may have added something. One record takes the singular: 1 gives "1
// registrazione", 3 gives "3 registrazioni".
QString statoCondiviso(int n, bool raggiungibile) {
    if (!raggiungibile)
        return n > 0 ? QStringLiteral("Archivio condiviso: non raggiungibile, %1 da inviare")
                           .arg(n == 1 ? QStringLiteral("1 registrazione")
                                       : QStringLiteral("%1 registrazioni").arg(n))
                     : QStringLiteral("Archivio condiviso: non raggiungibile");
    if (n == 0)
        return QStringLiteral("Archivio condiviso: aggiornato");
    return n == 1 ? QStringLiteral("Archivio condiviso: 1 registrazione da inviare")
                  : QStringLiteral("Archivio condiviso: %1 registrazioni da inviare").arg(n);
}

} // namespace archivio
