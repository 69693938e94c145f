#include "Sincronizzazione.h"

#include "ErroriArchivio.h"
#include "Ricerca.h"
#include "Transazione.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace archivio {

namespace {

constexpr int kCampiCliente = 10;
constexpr const char* kCampiImpianto = "codice, nome, titolo, indirizzo, localita, cap, "
                                       "telefono1, telefono2, fax, email, note, etichetta";

// The server's times in the archive's own text form, UTC with milliseconds.
constexpr const char* kOraServer =
    "to_char(%1 AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')";

QString oraServer(const char* colonna) {
    return QString::fromLatin1(kOraServer).arg(QLatin1String(colonna));
}

class Fallimento {
public:
    explicit Fallimento(EsitoSincronizzazione& e) : e_(e) {}
    bool operator()(const QSqlError& errore, QSqlDatabase* annulla = nullptr) {
        e_.errore = causa(errore);
        if (annulla != nullptr)
            annulla->rollback();
        return false;
    }

private:
    EsitoSincronizzazione& e_;
};

QString nonNullo(const QVariant& v) {
    const QString s = v.toString();
    return s.isNull() ? QString(QLatin1String("")) : s;
}

// Once the server has committed a batch, the laptop marks its rows as sent in one transaction
// of its own: `righe` are the marking statement's values, one list per row.
bool segnaInviati(QSqlDatabase& locale, QSqlDatabase& server, const QString& segna,
                  const QList<QVariantList>& righe, Fallimento& fallito) {
    if (!server.commit())
        return fallito(server.lastError(), &server);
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
// had not reached the server go with it, and the user is told.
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
    if (!n.exec() || !c.exec()) {
        e = n.lastError().isValid() ? n.lastError() : c.lastError();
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
    if (nonInviate > 0)
        esito.avvisi << QStringLiteral("L'impianto %1 (periferica %2) è stato eliminato per tutti "
                                       "da %3; tolte con esso le registrazioni di questo computer "
                                       "non ancora inviate: %4.")
                            .arg(nome, codice, autore)
                            .arg(nonInviate);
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
bool inviaEliminazioni(QSqlDatabase& locale, QSqlDatabase& server, int lotto,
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
        if (!server.transaction())
            return fallito(server.lastError());
        QSqlQuery s(server);
        s.prepare(QStringLiteral("SELECT elimina_impianto(CAST(? AS uuid), "
                                 "CAST(? AS timestamptz))"));
        while (l.next()) {
            s.addBindValue(l.value(0));
            s.addBindValue(l.value(1));
            if (!s.exec())
                return fallito(s.lastError(), &server);
            inviate.append({l.value(0)});
        }
        l.finish();
        if (inviate.isEmpty()) {
            server.rollback();
            return true;
        }
        if (!segnaInviati(locale, server,
                          QStringLiteral("DELETE FROM eliminazioni_da_inviare WHERE impianto = ?"),
                          inviate, fallito))
            return false;
        if (dopoLotto)
            dopoLotto();
    }
}

// The installations the server does not have, a batch at a time, then marked as sent.
bool inviaImpianti(QSqlDatabase& locale, QSqlDatabase& server, int lotto,
                   EsitoSincronizzazione& esito, const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    for (;;) {
        QSqlQuery l(locale);
        l.setForwardOnly(true);
        l.prepare(QStringLiteral("SELECT id, %1, creato FROM impianti i WHERE NOT EXISTS "
                                 "(SELECT 1 FROM impianti_inviati s WHERE s.impianto = i.id) "
                                 "LIMIT ?")
                      .arg(QLatin1String(kCampiImpianto)));
        l.addBindValue(lotto);
        if (!l.exec())
            return fallito(l.lastError());
        QList<QVariantList> inviati;
        if (!server.transaction())
            return fallito(server.lastError());
        QSqlQuery s(server);
        s.prepare(QStringLiteral("INSERT INTO impianti (id, %1, creato) VALUES (CAST(? AS uuid), "
                                 "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CAST(? AS timestamptz)) "
                                 "ON CONFLICT (id) DO NOTHING")
                      .arg(QLatin1String(kCampiImpianto)));
        while (l.next()) {
            for (int c = 0; c < kCampiCliente + 4; ++c)
                s.addBindValue(nonNullo(l.value(c)));
            if (!s.exec())
                return fallito(s.lastError(), &server);
            inviati.append({l.value(0)});
        }
        l.finish();
        if (inviati.isEmpty()) {
            server.rollback();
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

// The records the server does not have, a batch per transaction; each is marked as sent, with
// the server's signature, only once the server has committed it. A record the server already
// holds (a sync cut off after the server's commit) is not sent again, only marked.
bool inviaRegistrazioni(QSqlDatabase& locale, QSqlDatabase& server, int lotto,
                        EsitoSincronizzazione& esito, const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    for (;;) {
        QSqlQuery l(locale);
        l.setForwardOnly(true);
        l.prepare(QStringLiteral("SELECT id, impianto, quando, tipo, esito, record, immagine, "
                                 "differenze FROM registrazioni r WHERE NOT EXISTS (SELECT 1 "
                                 "FROM registrazioni_inviate s WHERE s.registrazione = r.id) "
                                 "ORDER BY quando, id LIMIT ?"));
        l.addBindValue(lotto);
        if (!l.exec())
            return fallito(l.lastError());
        QList<QVariantList> firmate;
        if (!server.transaction())
            return fallito(server.lastError());
        QSqlQuery s(server);
        s.prepare(QStringLiteral(
            "INSERT INTO registrazioni (id, impianto, quando, tipo, esito, record, immagine, "
            "differenze) VALUES (CAST(? AS uuid), CAST(? AS uuid), CAST(? AS timestamptz), ?, ?, "
            "?, ?, ?) ON CONFLICT (id) DO NOTHING RETURNING autore"));
        QSqlQuery gia(server);
        gia.prepare(QStringLiteral("SELECT autore FROM registrazioni WHERE id = CAST(? AS uuid)"));
        QSqlQuery tolto(server);
        tolto.prepare(
            QStringLiteral("SELECT autore FROM eliminazioni WHERE impianto = CAST(? AS uuid)"));
        // Installations removed by another since this sync began, and by whom.
        QList<QPair<QVariant, QString>> rimossi;
        while (l.next()) {
            const QString id = l.value(0).toString();
            for (int c = 0; c < 8; ++c)
                s.addBindValue(l.value(c));
            if (!s.exec())
                return fallito(s.lastError(), &server);
            QString autore;
            if (s.next()) {
                autore = s.value(0).toString();
                ++esito.inviate;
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
            server.rollback();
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

qint64 ultimoRicevuto(QSqlDatabase& locale, const QString& tabella) {
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("SELECT ultimo FROM sincronizzazione WHERE tabella = ?"));
    q.addBindValue(tabella);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

bool segnaRicevuto(QSqlDatabase& locale, const QString& tabella, qint64 ultimo, QSqlError& errore) {
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("INSERT OR REPLACE INTO sincronizzazione (tabella, ultimo) "
                             "VALUES (?, ?)"));
    q.addBindValue(tabella);
    q.addBindValue(ultimo);
    if (q.exec())
        return true;
    errore = q.lastError();
    return false;
}

// What the server received after the last row fetched, a batch per local transaction, which
// also moves the mark; `aggiungi` puts one row in and tells whether it was new here.
bool ricevi(QSqlDatabase& locale, QSqlDatabase& server, const QString& tabella,
            const QString& selezione, int lotto, EsitoSincronizzazione& esito,
            const std::function<bool(const QSqlQuery&, bool& nuova, QSqlError&)>& aggiungi,
            const std::function<void()>& dopoLotto) {
    Fallimento fallito(esito);
    for (;;) {
        const qint64 dopo = ultimoRicevuto(locale, tabella);
        QSqlQuery s(server);
        s.setForwardOnly(true);
        s.prepare(selezione);
        s.addBindValue(dopo);
        s.addBindValue(lotto);
        if (!s.exec())
            return fallito(s.lastError());
        if (!s.next())
            return true; // nothing new: the laptop's archive is not even written
        if (QSqlError inizio; !iniziaScrittura(locale, inizio))
            return fallito(inizio);
        qint64 ultimo = 0;
        int righe = 0;
        QSqlError e;
        do {
            bool nuova = false;
            if (!aggiungi(s, nuova, e))
                return fallito(e, &locale);
            if (nuova && tabella == QLatin1String("registrazioni"))
                ++esito.ricevute;
            else if (nuova && tabella == QLatin1String("impianti"))
                ++esito.impiantiRicevuti;
            ultimo = std::max(ultimo, s.value(0).toLongLong());
            ++righe;
        } while (s.next());
        if (!segnaRicevuto(locale, tabella, ultimo, e))
            return fallito(e, &locale);
        if (!locale.commit())
            return fallito(locale.lastError(), &locale);
        if (dopoLotto)
            dopoLotto();
        if (righe < lotto)
            return true;
    }
}

bool aggiungiImpianto(QSqlDatabase& locale, const QSqlQuery& s, bool& nuova, QSqlError& e) {
    // arrivo, id, the fields, creato
    Impianto i;
    i.id = QUuid::fromString(s.value(1).toString());
    DatiCliente& c = i.cliente;
    QString* campi[] = {&c.nome,      &c.titolo,    &c.indirizzo, &c.localita, &c.cap,
                        &c.telefono1, &c.telefono2, &c.fax,       &c.email,    &c.note};
    i.codice = nonNullo(s.value(2));
    for (int k = 0; k < kCampiCliente; ++k)
        *campi[k] = nonNullo(s.value(3 + k));
    i.etichetta = nonNullo(s.value(13));
    const QString creato = s.value(14).toString();
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO impianti (id, %1, creato, attivita, ricerca) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(QLatin1String(kCampiImpianto)));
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
bool aggiungiRegistrazione(QSqlDatabase& locale, const QSqlQuery& s, bool& nuova, QSqlError& e) {
    // arrivo, id, impianto, quando, autore, tipo, esito, record, immagine, differenze
    QSqlQuery q(locale);
    q.prepare(QStringLiteral("INSERT OR IGNORE INTO registrazioni (id, impianto, quando, autore, "
                             "tipo, esito, record, immagine, differenze) SELECT ?, ?, ?, ?, ?, ?, "
                             "?, ?, ? WHERE EXISTS (SELECT 1 FROM impianti WHERE id = ?)"));
    for (int k = 1; k <= 9; ++k)
        q.addBindValue(s.value(k));
    q.addBindValue(s.value(2));
    if (!q.exec()) {
        e = q.lastError();
        return false;
    }
    nuova = q.numRowsAffected() > 0;
    QSqlQuery m(locale);
    m.prepare(
        QStringLiteral("INSERT OR IGNORE INTO registrazioni_inviate (registrazione, autore) "
                       "SELECT ?, ? WHERE EXISTS (SELECT 1 FROM registrazioni WHERE id = ?)"));
    m.addBindValue(s.value(1));
    m.addBindValue(s.value(4));
    m.addBindValue(s.value(1));
    if (!m.exec()) {
        e = m.lastError();
        return false;
    }
    return true;
}

// A removal by the team: the installation goes here too, with whatever the laptop held of it.
bool aggiungiEliminazione(QSqlDatabase& locale, const QSqlQuery& s, bool& nuova,
                          EsitoSincronizzazione& esito, QSqlError& e) {
    // arrivo, impianto, autore
    const int prima = esito.eliminati;
    if (!togliImpianto(locale, s.value(1), s.value(2).toString(), esito, e))
        return false;
    nuova = esito.eliminati > prima;
    return true;
}

} // namespace

int daInviare(Archivio& locale) {
    QSqlQuery q(locale.db());
    return q.exec(QStringLiteral("SELECT count(*) FROM registrazioni r WHERE NOT EXISTS (SELECT 1 "
                                 "FROM registrazioni_inviate s WHERE s.registrazione = r.id)")) &&
                   q.next()
               ? q.value(0).toInt()
               : 0;
}

EsitoSincronizzazione sincronizza(Archivio& locale, QSqlDatabase& server, int lotto,
                                  const std::function<void()>& dopoLotto) {
    EsitoSincronizzazione esito;
    if (locale.stato() != Stato::Scrittura) {
        esito.errore = QStringLiteral("l'archivio locale non si può scrivere");
        return esito;
    }
    if (!server.isOpen()) {
        esito.errore = causa(server.lastError());
        return esito;
    }
    QSqlDatabase& db = locale.db();
    const QString impianti =
        QStringLiteral("SELECT arrivo, id::text, %1, %2 FROM impianti WHERE arrivo > ? "
                       "ORDER BY arrivo LIMIT ?")
            .arg(QLatin1String(kCampiImpianto), oraServer("creato"));
    const QString registrazioni =
        QStringLiteral("SELECT arrivo, id::text, impianto::text, %1, autore, tipo, esito, record, "
                       "immagine, differenze FROM registrazioni WHERE arrivo > ? "
                       "ORDER BY arrivo LIMIT ?")
            .arg(oraServer("quando"));
    const QString eliminazioni = QStringLiteral(
        "SELECT arrivo, impianto::text, autore FROM eliminazioni WHERE arrivo > ? ORDER BY "
        "arrivo LIMIT ?");
    esito.riuscita = inviaEliminazioni(db, server, lotto, esito, dopoLotto) &&
                     ricevi(
                         db, server, QStringLiteral("eliminazioni"), eliminazioni, lotto, esito,
                         [&db, &esito](const QSqlQuery& s, bool& n, QSqlError& e) {
                             return aggiungiEliminazione(db, s, n, esito, e);
                         },
                         dopoLotto) &&
                     inviaImpianti(db, server, lotto, esito, dopoLotto) &&
                     inviaRegistrazioni(db, server, lotto, esito, dopoLotto) &&
                     ricevi(
                         db, server, QStringLiteral("impianti"), impianti, lotto, esito,
                         [&db](const QSqlQuery& s, bool& n, QSqlError& e) {
                             return aggiungiImpianto(db, s, n, e);
                         },
                         dopoLotto) &&
                     ricevi(
                         db, server, QStringLiteral("registrazioni"), registrazioni, lotto, esito,
                         [&db](const QSqlQuery& s, bool& n, QSqlError& e) {
                             return aggiungiRegistrazione(db, s, n, e);
                         },
                         dopoLotto);
    return esito;
}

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
