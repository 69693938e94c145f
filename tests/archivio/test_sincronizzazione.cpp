#include "ArchivioImpostazioni.h"
#include "ArchivioProva.h"
#include "ArchivioSulServer.h"
#include "ServerCondiviso.h"
#include "ServerPostgres.h"
#include "Sincronizzazione.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace archivio;

namespace {

// One laptop: its own SQLite archive in a folder of its own.
struct Portatile {
    QTemporaryDir cartella;
    Archivio archivio;
    Portatile() { archivio.apri(cartella.filePath("archivio.sqlite")); }

    Registrazione registra(const QUuid& impianto, const QString& squilli) {
        Registrazione r = prova::registrazione(impianto, prova::recordDi("Rossi", "1234", squilli));
        if (!archivio.aggiungi(r))
            qFatal("registrazione rifiutata: %s", qPrintable(archivio.errore()));
        return r;
    }
    QSet<QUuid> registrazioni(const QUuid& impianto) {
        QSet<QUuid> r;
        for (const Registrazione& x : archivio.storia(impianto))
            r.insert(x.id);
        return r;
    }
};

// A connection that closes and goes with the object.
class Connessione {
public:
    Connessione(const ImpostazioniServer& i) { db_.apri(i, QString()); }
    ConnessioneServer& db() { return db_; }
    bool esegui(const QString& sql) { return db_.esegui(sql); }
    int conta(const QString& sql) {
        ConnessioneServer::Righe r;
        return db_.esegui(sql, {}, &r) && !r.isEmpty() ? r[0].value(0).toInt() : -1;
    }
    int pid() { return db_.pidServer(); }
    QString testo(const QString& sql) {
        ConnessioneServer::Righe r;
        return db_.esegui(sql, {}, &r) && !r.isEmpty() ? r[0].value(0).toString()
                                                       : db_.errore().testo;
    }

private:
    ConnessioneServer db_;
};

} // namespace

// The team's archive on a real PostgreSQL server that the test starts, with laptops that work
// offline and sync: the union of everybody's records, whatever happens to the line.
class TestSincronizzazione : public QObject {
    Q_OBJECT

    std::unique_ptr<ServerPostgres> server_;

    ImpostazioniServer come(const QString& utente, const QString& database = "archivio") const {
        ImpostazioniServer i;
        i.host = server_->host();
        i.porta = server_->porta();
        i.database = database;
        i.utente = utente;
        i.modoTls = "disable";
        return i;
    }

private slots:
    void initTestCase() {
        server_ = std::make_unique<ServerPostgres>();
        if (server_->binariAssenti())
            QSKIP(qPrintable(server_->motivo()));
        QVERIFY2(server_->motivo().isEmpty(), qPrintable(server_->motivo()));
        const QString errore = preparaArchivioSulServer(*server_, ARCHIVIO_SQL, {"anna", "bruno"});
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // Work done offline waits in the queue, then goes up signed by the server; the status
    // line counts what waits.
    void offlinePoiSincronizza() {
        Portatile a;
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Offline"), "1111");
        a.registra(i.id, "3");
        a.registra(i.id, "4");
        QCOMPARE(daInviare(a.archivio), 2);
        QCOMPARE(statoCondiviso(2, false),
                 "Archivio condiviso: non raggiungibile, 2 registrazioni da inviare");
        QCOMPARE(statoCondiviso(3, true), "Archivio condiviso: 3 registrazioni da inviare");

        Connessione anna(come("anna"));
        QVERIFY(anna.db().aperta());
        const EsitoSincronizzazione e = sincronizza(a.archivio, anna.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(e.inviate, 2);
        QCOMPARE(daInviare(a.archivio), 0);
        for (const Registrazione& r : a.archivio.storia(i.id))
            QCOMPARE(r.autore, "anna");
        QCOMPARE(anna.conta("SELECT count(*) FROM registrazioni WHERE autore = 'anna' AND "
                            "impianto = '" +
                            i.id.toString(QUuid::WithoutBraces) + "'"),
                 2);
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita); // again: nothing new
        QCOMPARE(anna.conta("SELECT count(*) FROM registrazioni WHERE impianto = '" +
                            i.id.toString(QUuid::WithoutBraces) + "'"),
                 2);
    }

    // A card edited on one laptop reaches the other as a record, and the other shows it and
    // finds the installation by it.
    void schedaArrivaAgliAltri() {
        Portatile a;
        Portatile b;
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Scheda Vecchia"), "7777");
        a.registra(i.id, "5");
        DatiCliente c = i.cliente;
        c.nome = "Scheda Nuova";
        c.localita = "Ravenna";
        QVERIFY(a.archivio.aggiornaScheda(i.id, c, "Magazzino"));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        const EsitoSincronizzazione e = sincronizza(b.archivio, bruno.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        const std::optional<Impianto> suB = b.archivio.impianto(i.id);
        QVERIFY(suB.has_value());
        QCOMPARE(suB->cliente, c);
        QCOMPARE(suB->etichetta, "Magazzino");
        QCOMPARE(b.archivio.cerca("ravenna").size(), 1);
        QCOMPARE(b.archivio.storia(i.id).first().tipo, Tipo::Scheda);
    }

    // A join and a move made on one laptop hold on the other once synced: the installation
    // taken in is listed no more there, and the records are where they were put.
    void unioneArrivaAgliAltri() {
        Portatile a;
        Portatile b;
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        const Impianto tenuto = *a.archivio.creaImpianto(prova::cliente("Unione Tenuto"), "8801");
        const Impianto unito = *a.archivio.creaImpianto(prova::cliente("Unione Unito"), "8802");
        const Impianto altro = *a.archivio.creaImpianto(prova::cliente("Unione Altro"), "8803");
        a.registra(tenuto.id, "3");
        const QUuid spostata = a.registra(unito.id, "4").id;
        a.registra(unito.id, "5");
        a.registra(altro.id, "6");
        QVERIFY(a.archivio.unisciImpianti(unito.id, tenuto.id));
        QVERIFY(a.archivio.spostaRegistrazione(spostata, altro.id));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        const EsitoSincronizzazione e = sincronizza(b.archivio, bruno.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(b.archivio.cerca("unione").size(), 2);
        QCOMPARE(b.archivio.storia(tenuto.id).size(), a.archivio.storia(tenuto.id).size());
        QCOMPARE(b.archivio.storia(tenuto.id).size(), 3); // its own, the other one's, the join
        QCOMPARE(b.archivio.storia(altro.id).size(), 3);  // its own, the one moved, the move
    }

    // Two laptops write records for the same installation at the same time, offline, and end
    // with the same history, each record signed by whoever made it.
    void dueLaptopStessoImpianto() {
        Portatile a;
        Portatile b;
        // Both clocks stand at one time: each laptop's records follow one another by 1 ms and
        // meet the other's at equal times, which their ids order.
        const QDateTime fermo = QDateTime::currentDateTimeUtc();
        for (Portatile* p : {&a, &b})
            p->archivio.impostaOrologio([fermo] { return fermo; });
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Condiviso"), "2222");
        a.registra(i.id, "5");
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        QCOMPARE(b.archivio.cerca("condiviso").size(), 1);
        // Opened again, as at the next start: checked, and known intact from then on.
        for (Portatile* p : {&a, &b})
            QCOMPARE(p->archivio.apri(p->archivio.percorso()), Stato::Scrittura);

        QList<QUuid> scritteDaA, scritteDaB; // newest first
        for (int n = 0; n < 3; ++n) {
            scritteDaA.prepend(a.registra(i.id, QString::number(n + 1)).id);
            scritteDaB.prepend(b.registra(i.id, QString::number(n + 6)).id);
        }
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        const EsitoSincronizzazione eb = sincronizza(b.archivio, bruno.db());
        QVERIFY(eb.riuscita);
        QCOMPARE(eb.inviate, 3);
        QCOMPARE(eb.ricevute, 3);
        QCOMPARE(sincronizza(a.archivio, anna.db()).ricevute, 3);

        QCOMPARE(a.registrazioni(i.id).size(), 7);
        QList<QUuid> storiaA, storiaB;
        QStringList autoriA;
        for (const Registrazione& r : a.archivio.storia(i.id)) {
            storiaA << r.id;
            autoriA << r.autore;
        }
        for (const Registrazione& r : b.archivio.storia(i.id))
            storiaB << r.id;
        QCOMPARE(storiaA, storiaB);
        const auto soloDi = [&storiaA](const QList<QUuid>& scritte) {
            QList<QUuid> r = storiaA;
            r.removeIf([&scritte](const QUuid& id) { return !scritte.contains(id); });
            return r;
        };
        QCOMPARE(soloDi(scritteDaA), scritteDaA);
        QCOMPARE(soloDi(scritteDaB), scritteDaB);
        QCOMPARE(autoriA.count("anna"), 4);
        QCOMPARE(autoriA.count("bruno"), 3);
    }

    // Laptop B fetches while laptop C sends a new installation with a record: B ends with
    // both, whichever batch of B's fetch C's rows land beside.
    void nienteSiPerdeInArrivo() {
        Portatile a;
        Portatile b;
        Portatile c;
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        Connessione carla(come("anna"));
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Primo"), "8881");
        for (int n = 0; n < 5; ++n)
            a.registra(i.id, QString::number(n + 1));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        Impianto nuovo;
        Registrazione suo;
        int lotti = 0;
        const EsitoSincronizzazione e = sincronizza(b.archivio, bruno.db(), 2, [&] {
            if (++lotti != 1)
                return;
            nuovo = *c.archivio.creaImpianto(prova::cliente("Intanto"), "8882");
            suo = c.registra(nuovo.id, "7");
            QVERIFY(sincronizza(c.archivio, carla.db()).riuscita);
        });
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        for (int n = 0; n < 2; ++n) {
            const EsitoSincronizzazione poi = sincronizza(b.archivio, bruno.db(), 2);
            QVERIFY2(poi.riuscita, qPrintable(poi.errore));
        }
        QVERIFY(b.archivio.impianto(nuovo.id));
        QCOMPARE(b.registrazioni(nuovo.id), QSet<QUuid>{suo.id});
        QCOMPARE(b.registrazioni(i.id), a.registrazioni(i.id));
    }

    // Every value reaches the server bound, never inside a statement's text (the server's own
    // log of statements shows it): texts with quotes and backslashes come back to the other
    // laptop exactly; one with NUL never enters the archive, with its field named.
    void valoriSempreLegati() {
        Connessione amministratore(come(ServerPostgres::amministratore()));
        QVERIFY(amministratore.esegui("ALTER SYSTEM SET log_statement = 'all'"));
        QVERIFY(amministratore.esegui("SELECT pg_reload_conf()"));
        Portatile a;
        Portatile b;
        DatiCliente cliente = prova::cliente("Marcatore'); DELETE FROM impianti; --");
        cliente.note = "\\' \" $1 ? ;";
        const Impianto i = *a.archivio.creaImpianto(cliente, "7101");
        a.registra(i.id, "3");
        QVERIFY(!a.archivio.creaImpianto(prova::cliente(QString("Ros") + QChar(0) + "si"), "7102"));
        QVERIFY2(a.archivio.errore().contains("Cognome e Nome\""), qPrintable(a.archivio.errore()));
        Connessione anna(come("anna"));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        Connessione bruno(come("bruno"));
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        QVERIFY(amministratore.esegui("ALTER SYSTEM RESET log_statement"));
        QVERIFY(amministratore.esegui("SELECT pg_reload_conf()"));
        QCOMPARE(b.archivio.impianto(i.id)->cliente, cliente);

        QFile registro(server_->host() + "/server.log");
        QVERIFY(registro.open(QIODevice::ReadOnly));
        int parametri = 0;
        for (const QByteArray& riga : registro.readAll().split('\n')) {
            if (!riga.contains("Marcatore"))
                continue;
            QVERIFY2(!riga.contains("statement:") && !riga.contains("execute"), riga.constData());
            parametri += riga.contains("DETAIL:  parameters:") ? 1 : 0;
        }
        QVERIFY(parametri >= 1);
    }

    // A transaction holding rows not yet committed: a laptop fetching meanwhile neither waits
    // nor passes them by, and gets them once committed; a laptop sending waits its turn, and
    // stops at once when told to (its statement cancelled on the server).
    void transazioneAperta() {
        Connessione x(come("bruno"));
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(x.esegui("BEGIN"));
        QVERIFY(x.esegui("INSERT INTO impianti (id, codice, nome, titolo, indirizzo, localita, "
                         "cap, telefono1, telefono2, fax, email, note, etichetta, creato) VALUES "
                         "('" +
                         id +
                         "', '7201', 'Aperta', '', '', '', '', '', '', '', '', '', '', now())"));
        Portatile b;
        Connessione bruno(come("bruno"));
        const EsitoSincronizzazione prima = sincronizza(b.archivio, bruno.db());
        QVERIFY2(prima.riuscita, qPrintable(prima.errore));
        QVERIFY(!b.archivio.impianto(QUuid::fromString(id)));

        EsitoSincronizzazione inAttesa;
        Connessione anna(come("anna"));
        const int pid = anna.pid();
        QThread* filo = QThread::create([&] {
            Portatile a;
            const Impianto i = *a.archivio.creaImpianto(prova::cliente("Attende"), "7202");
            a.registra(i.id, "2");
            inAttesa = sincronizza(a.archivio, anna.db());
        });
        filo->start();
        Connessione amministratore(come(ServerPostgres::amministratore()));
        QTRY_COMPARE_WITH_TIMEOUT(
            amministratore.conta(QString("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 "
                                         "AND wait_event_type = 'Lock' AND application_name = "
                                         "'programmatore'")
                                     .arg(pid)),
            1, 60000);
        anna.db().interrompi();
        QVERIFY(filo->wait(60000));
        delete filo;
        QVERIFY(!inAttesa.riuscita);
        QCOMPARE(inAttesa.errore, "sincronizzazione interrotta dall'utente");

        QVERIFY(x.esegui("COMMIT"));
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        QVERIFY(b.archivio.impianto(QUuid::fromString(id)));
    }

    // Each failure told in Italian, from libpq's messages and the server's SQLSTATE.
    void causeInItaliano_data() {
        QTest::addColumn<QString>("modifica");
        QTest::addColumn<QString>("causa");
        QTest::newRow("nome sconosciuto") << "host=nessuno.invalid"
                                          << "il server \"nessuno.invalid\" non si trova";
        QTest::newRow("rifiutata") << "host=127.0.0.1 port=1"
                                   << "rifiuta la connessione";
        QTest::newRow("password") << "user=carlo"
                                  << "autenticazione non riuscita";
        QTest::newRow("database") << "dbname=nessuno"
                                  << "il database indicato non esiste";
        QTest::newRow("utente") << "user=ignoto"
                                << "l'utente indicato non esiste";
        QTest::newRow("nessun diritto") << "user=estraneo"
                                        << "l'utente non ha diritti";
        QTest::newRow("senza archivio") << "dbname=postgres"
                                        << "non contiene l'archivio";
    }
    void causeInItaliano() {
        QFETCH(QString, modifica);
        QFETCH(QString, causa);
        Connessione amministratore(come(ServerPostgres::amministratore()));
        amministratore.esegui("DO $$ BEGIN CREATE ROLE estraneo LOGIN; CREATE ROLE carlo LOGIN "
                              "IN ROLE installatori PASSWORD 'segreta'; EXCEPTION WHEN "
                              "duplicate_object THEN NULL; END $$");
        static const bool conPassword = server_->richiedePassword("carlo");
        QVERIFY(conPassword);
        ImpostazioniServer i = come("anna");
        for (const QString& altra : modifica.split(' ')) {
            const QString valore = altra.section('=', 1);
            if (altra.startsWith("host="))
                i.host = valore;
            else if (altra.startsWith("port="))
                i.porta = valore.toInt();
            else if (altra.startsWith("sslmode="))
                i.modoTls = valore;
            else if (altra.startsWith("user="))
                i.utente = valore;
            else if (altra.startsWith("dbname="))
                i.database = valore;
        }
        ConnessioneServer c;
        Portatile a;
        if (c.apri(i, QString())) {
            const EsitoSincronizzazione e = sincronizza(a.archivio, c);
            QVERIFY(!e.riuscita);
            QVERIFY2(e.errore.contains(causa), qPrintable(e.errore));
        } else {
            QVERIFY2(c.errore().causa.contains(causa), qPrintable(c.errore().causa));
            QCOMPARE(c.servePassword(), QString(QTest::currentDataTag()) == "password");
        }
    }

    // No single statement empties the team's archive: an installer removes a few installations
    // an hour, the rest wait on the laptop and the sync goes on; a removal's time stays within
    // sense.
    void eliminazioniLimitate() {
        Connessione amministratore(come(ServerPostgres::amministratore()));
        QVERIFY(amministratore.esegui("CREATE ROLE dario LOGIN IN ROLE installatori"));
        Portatile d;
        QList<QUuid> impianti;
        for (int n = 0; n < 9; ++n)
            impianti
                << d.archivio.creaImpianto(prova::cliente("Limite"), QString::number(7300 + n))->id;
        Connessione dario(come("dario"));
        QVERIFY(sincronizza(d.archivio, dario.db()).riuscita);
        QVERIFY(!dario.esegui("SELECT elimina_impianto(id, now()) FROM impianti"));
        const QString contaDario = "SELECT count(*) FROM eliminazioni WHERE autore = 'dario'";
        QCOMPARE(amministratore.conta(contaDario), 0);

        const auto id = [&impianti](int n) { return impianti[n].toString(QUuid::WithoutBraces); };
        QVERIFY(dario.esegui("SELECT elimina_impianto('" + id(0) + "', '1900-01-01')"));
        QVERIFY(dario.esegui("SELECT elimina_impianto('" + id(1) + "', '2999-01-01')"));
        for (const char* tabella : {"eliminazioni", "impianti"})
            QCOMPARE(amministratore.conta(QString("SELECT count(*) FROM %1 WHERE %2 IN ('")
                                              .arg(tabella, tabella[0] == 'e' ? "impianto" : "id") +
                                          id(0) + "', '" + id(1) +
                                          "') AND eliminato > now() - interval '1 hour' AND "
                                          "eliminato <= now()"),
                     2);

        for (int n = 2; n < 9; ++n)
            QVERIFY(d.archivio.eliminaImpianto(impianti[n]));
        const Impianto dopo = *d.archivio.creaImpianto(prova::cliente("Dopo"), "7399");
        d.registra(dopo.id, "4");
        const EsitoSincronizzazione e = sincronizza(d.archivio, dario.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(e.inviate, 1);
        QCOMPARE(amministratore.conta(contaDario), 5);
        QCOMPARE(e.avvisi.size(), 1);
        QVERIFY2(e.avvisi[0].startsWith("Eliminazioni rimandate: già 5 impianti eliminati da "
                                        "dario nell'ultima ora"),
                 qPrintable(e.avvisi[0]));
        // The owner of the database has no such bound.
        QVERIFY(amministratore.esegui("SELECT elimina_impianto('" + id(8) + "', now())"));
    }

    // A record made here while a sync runs, of an installation made meanwhile too, waits for
    // the next sync instead of failing this one.
    void registrazioneDuranteLaSincronizzazione() {
        Portatile a;
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Prima"), "7401");
        Connessione anna(come("anna"));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        a.registra(i.id, "1");
        Impianto nuovo;
        int lotti = 0;
        const EsitoSincronizzazione e = sincronizza(a.archivio, anna.db(), 500, [&] {
            if (++lotti == 1) { // the installations sent, the first batch of records too
                nuovo = *a.archivio.creaImpianto(prova::cliente("Intanto"), "7402");
                a.registra(nuovo.id, "2");
            }
        });
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(e.inviate, 1);
        QCOMPARE(daInviare(a.archivio), 1);
        const EsitoSincronizzazione poi = sincronizza(a.archivio, anna.db());
        QVERIFY2(poi.riuscita, qPrintable(poi.errore));
        QCOMPARE(poi.inviate, 1);
        QCOMPARE(daInviare(a.archivio), 0);
    }

    // Settings saved by an earlier version held libpq's defaults as if chosen: read as unset,
    // so that the service file and the environment are in charge again; chosen ones stay.
    void impostazioniDiPrima() {
        {
            QSettings s = impostazioni::archivioUtente();
            s.beginGroup("ArchivioCondiviso");
            s.setValue("porta", 5432);
            s.setValue("tls", "prefer");
            s.setValue("servizio", "squadra");
        }
        ImpostazioniServer i = caricaImpostazioniServer();
        QCOMPARE(i.porta, 0);
        QCOMPARE(i.modoTls, "");
        i.porta = 5432;
        i.modoTls = "prefer";
        salvaImpostazioniServer(i);
        QCOMPARE(caricaImpostazioniServer(), i);
        impostazioni::archivioUtente().remove("ArchivioCondiviso");
    }

    // A server that takes the connection and then says nothing more (its process stopped) is
    // given up after the longest wait, with the cause.
    void serverMuto() {
        Connessione anna(come("anna"));
        const QString pid = QString::number(anna.pid());
        anna.db().impostaAttesaMassima(2000);
        QCOMPARE(QProcess::execute("kill", {"-STOP", pid}), 0);
        const bool riuscita = anna.esegui("SELECT 1");
        QCOMPARE(QProcess::execute("kill", {"-CONT", pid}), 0);
        QVERIFY(!riuscita);
        QCOMPARE(anna.db().errore().causa, "il server non risponde da oltre 2 secondi");
        QVERIFY(!anna.db().aperta());
    }

    // The server goes away in the middle of a sync, and the laptop's own archive refuses the
    // mark after the server has committed a batch: the next sync ends with every record on the
    // server exactly once and the queue empty.
    void serverPersoAMeta() {
        Portatile a;
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Linea"), "3333");
        for (int n = 0; n < 10; ++n)
            a.registra(i.id, QString::number(n % 9 + 1));
        const QString impianto = i.id.toString(QUuid::WithoutBraces);
        Connessione amministratore(come(ServerPostgres::amministratore()));
        const QString contaSulServer =
            "SELECT count(*) FROM registrazioni WHERE impianto = '" + impianto + "'";
        {
            Connessione anna(come("anna"));
            const int pid = anna.pid();
            int lotti = 0;
            const EsitoSincronizzazione e = sincronizza(a.archivio, anna.db(), 3, [&] {
                if (++lotti == 2) // installations, then the first records
                    amministratore.esegui(QString("SELECT pg_terminate_backend(%1)").arg(pid));
            });
            QVERIFY(!e.riuscita);
            QVERIFY(!e.errore.isEmpty());
            QCOMPARE(e.inviate, 3);
            QCOMPARE(daInviare(a.archivio), 7);
        }
        {
            // Another program holds the laptop's archive: the server takes a batch, the mark
            // cannot follow.
            Connessione anna(come("anna"));
            QSqlDatabase altro = QSqlDatabase::addDatabase("QSQLITE", "altro");
            altro.setDatabaseName(a.archivio.percorso());
            QVERIFY(altro.open());
            QSqlQuery blocca(altro);
            QVERIFY(blocca.exec("BEGIN IMMEDIATE"));
            const EsitoSincronizzazione e = sincronizza(a.archivio, anna.db(), 3);
            QVERIFY(!e.riuscita);
            QVERIFY2(e.errore.contains("bloccato"), qPrintable(e.errore));
            QCOMPARE(daInviare(a.archivio), 7);
            QCOMPARE(amministratore.conta(contaSulServer), 6);
            blocca.exec("ROLLBACK");
            blocca = QSqlQuery();
            altro.close();
            altro = QSqlDatabase();
            QSqlDatabase::removeDatabase("altro");
        }
        Connessione anna(come("anna"));
        const EsitoSincronizzazione e = sincronizza(a.archivio, anna.db(), 3);
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(daInviare(a.archivio), 0);
        QCOMPARE(amministratore.conta(contaSulServer), 10);
        QCOMPARE(a.archivio.storia(i.id).size(), 10);
    }

    // Nobody signs as another, nor changes or removes what is on the server.
    void firmaAltruiRifiutata() {
        Portatile b;
        const Impianto i = *b.archivio.creaImpianto(prova::cliente("Firma"), "4444");
        b.registra(i.id, "2");
        Connessione bruno(come("bruno"));
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        const QString impianto = i.id.toString(QUuid::WithoutBraces);
        const QString valori = "('" + QUuid::createUuid().toString(QUuid::WithoutBraces) + "', '" +
                               impianto +
                               "', now(), 1, 1, decode(repeat('00', 2005), 'hex'), NULL, '[]'";
        QVERIFY(!bruno.esegui("INSERT INTO registrazioni (id, impianto, quando, tipo, esito, "
                              "record, immagine, differenze, autore) VALUES " +
                              valori + ", 'anna')"));
        QVERIFY(bruno.esegui("INSERT INTO registrazioni (id, impianto, quando, tipo, esito, "
                             "record, immagine, differenze) VALUES " +
                             valori + ")"));
        QCOMPARE(bruno.conta("SELECT count(*) FROM registrazioni WHERE autore <> 'bruno' AND "
                             "impianto = '" +
                             impianto + "'"),
                 0);
        QVERIFY(!bruno.esegui("UPDATE registrazioni SET autore = 'anna'"));
        QVERIFY(!bruno.esegui("DELETE FROM registrazioni"));
        QVERIFY(!bruno.esegui("DELETE FROM impianti"));
    }

    // What an installer can do in a session of their own changes neither who signs a row, nor
    // its number, nor which rows the server takes, nor anybody's syncs.
    void attacchiAlServerRifiutati() {
        Connessione anna(come("anna"));
        Connessione amministratore(come(ServerPostgres::amministratore()));
        for (const char* sql :
             {"CREATE TEMP TABLE eliminazioni (impianto uuid)",
              "CREATE TEMP SEQUENCE arrivo START 9000000000000000000",
              "CREATE TABLE public.eliminazioni_mie (impianto uuid)", "SELECT nextval('arrivo')",
              "SELECT setval('arrivo', 9000000000000000000)", "LOCK TABLE turno",
              "UPDATE versione SET numero = 1", "INSERT INTO versione VALUES (4)"})
            QVERIFY2(!anna.esegui(sql), sql);
        // Every function fixes where it looks, with temporary objects last.
        QCOMPARE(anna.conta("SELECT count(*) FROM pg_proc WHERE pronamespace = "
                            "'public'::regnamespace AND NOT coalesce(proconfig @> "
                            "ARRAY['search_path=pg_catalog, public, pg_temp'], false)"),
                 0);

        // One who may make temporary objects (here the superuser) steers nothing either: the
        // row is neither left out nor numbered by them.
        const QString x = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QVERIFY(amministratore.esegui("CREATE TEMP TABLE eliminazioni (impianto uuid)"));
        QVERIFY(amministratore.esegui("INSERT INTO eliminazioni VALUES ('" + x + "')"));
        QVERIFY(amministratore.esegui("CREATE TEMP SEQUENCE arrivo START 9000000000000000000"));
        QVERIFY(amministratore.esegui("SET search_path = pg_temp, public"));
        QVERIFY(amministratore.esegui(
            "INSERT INTO impianti (id, codice, nome, titolo, indirizzo, localita, cap, telefono1, "
            "telefono2, fax, email, note, etichetta, creato) VALUES ('" +
            x + "', '9992', 'Nuovo', '', '', '', '', '', '', '', '', '', '', now())"));
        QCOMPARE(amministratore.conta("SELECT count(*) FROM public.impianti WHERE id = '" + x +
                                      "' AND arrivo < 1000000"),
                 1);

        Portatile a;
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Bersaglio"), "9991");
        a.registra(i.id, "1");
        const QString id = i.id.toString(QUuid::WithoutBraces);
        // Signed by the login whatever role it takes on, one arrival number per row.
        QVERIFY(anna.esegui("SET ROLE installatori"));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        QVERIFY(anna.esegui("RESET ROLE"));
        QCOMPARE(amministratore.conta("SELECT count(*) FROM public.impianti i JOIN "
                                      "public.registrazioni r ON r.impianto = i.id WHERE i.id = '" +
                                      id +
                                      "' AND i.autore = 'anna' AND r.autore = 'anna' AND "
                                      "r.arrivo = i.arrivo + 1"),
                 1);
        for (const Registrazione& r : a.archivio.storia(i.id))
            QCOMPARE(r.autore, "anna");
    }

    // A server of another version is named with both versions; one brought up to date by its
    // scripts is the same as a new one, and syncs.
    void versioneDelServer() {
        Connessione amministratore(come(ServerPostgres::amministratore()));
        Portatile a;
        QVERIFY(amministratore.esegui("UPDATE versione SET numero = 5"));
        Connessione anna(come("anna"));
        EsitoSincronizzazione e = sincronizza(a.archivio, anna.db());
        QVERIFY(amministratore.esegui("UPDATE versione SET numero = 4"));
        QVERIFY(!e.riuscita);
        QCOMPARE(e.errore, "l'archivio sul server è alla versione 5, questo programma usa la "
                           "versione 4: serve una versione più recente del programma");

        QString errore = preparaArchivioSulServer(*server_, ARCHIVIO_SQL_1, {}, "vecchio");
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        Connessione vecchio(come("anna", "vecchio"));
        e = sincronizza(a.archivio, vecchio.db());
        QVERIFY(!e.riuscita);
        QCOMPARE(e.errore, "l'archivio sul server è alla versione 1, questo programma usa la "
                           "versione 4: l'amministratore lo aggiorni con gli script "
                           "aggiorna-N.sql da 2 a 4");
        for (const char* script : {"/aggiorna-2.sql", "/aggiorna-3.sql", "/aggiorna-4.sql"}) {
            errore = eseguiSulServer(*server_, "vecchio", AGGIORNAMENTI_SQL + QString(script));
            QVERIFY2(errore.isEmpty(), qPrintable(errore));
        }
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Aggiornato"), "9993");
        a.registra(i.id, "2");
        e = sincronizza(a.archivio, vecchio.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(e.inviate, 1);

        const QString catalogo =
            "SELECT string_agg(x, E'\\n' ORDER BY x) FROM ("
            " SELECT 'f ' || proname || prosrc || prosecdef::text || coalesce(proconfig::text, '')"
            "  FROM pg_proc WHERE pronamespace = 'public'::regnamespace"
            " UNION ALL SELECT 'c ' || table_name || '.' || column_name || data_type ||"
            "  is_nullable || coalesce(column_default, '') FROM information_schema.columns"
            "  WHERE table_schema = 'public'"
            " UNION ALL SELECT 'r ' || relname || relkind::text || coalesce(relacl::text, '')"
            "  FROM pg_class WHERE relnamespace = 'public'::regnamespace"
            " UNION ALL SELECT 'k ' || conname || pg_get_constraintdef(oid) FROM pg_constraint"
            "  WHERE connamespace = 'public'::regnamespace"
            " UNION ALL SELECT 't ' || tgname || tgrelid::regclass::text FROM pg_trigger"
            "  WHERE NOT tgisinternal"
            " UNION ALL SELECT 'n ' || coalesce(nspacl::text, '') FROM pg_namespace"
            "  WHERE nspname = 'public'"
            " UNION ALL SELECT 'd ' || has_database_privilege('anna', current_database(),"
            "  'TEMP')::text) s(x)";
        Connessione nuovoAdmin(come(ServerPostgres::amministratore()));
        Connessione vecchioAdmin(come(ServerPostgres::amministratore(), "vecchio"));
        const QString atteso = nuovoAdmin.testo(catalogo);
        QVERIFY2(atteso.startsWith("c "), qPrintable(atteso));
        QCOMPARE(vecchioAdmin.testo(catalogo), atteso);
    }

    // "Elimina impianto" on one laptop, offline, removes the installation with its records for
    // the team once that laptop syncs, noted with who and when (the server keeps the rows,
    // marked, out of every laptop's sight); another laptop's unsent
    // records for it go with it and never bring it back, also when the removal comes while
    // that laptop is sending them.
    void eliminazionePerTutti() {
        Portatile a;
        Portatile b;
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        Connessione amministratore(come(ServerPostgres::amministratore()));
        const Impianto x = *a.archivio.creaImpianto(prova::cliente("Doppione"), "5555");
        const Impianto y = *a.archivio.creaImpianto(prova::cliente("Secondo"), "6666");
        a.registra(x.id, "2");
        a.registra(x.id, "3");
        a.registra(y.id, "4");
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        QCOMPARE(b.registrazioni(x.id).size(), 2);

        b.registra(x.id, "5"); // offline, on both installations
        b.registra(y.id, "6");
        QVERIFY(a.archivio.eliminaImpianto(x.id)); // offline too
        QVERIFY(!a.archivio.impianto(x.id));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        const QString idX = x.id.toString(QUuid::WithoutBraces);
        const QString visibile = "SELECT count(*) FROM impianti WHERE eliminato IS NULL AND id = '";
        QCOMPARE(amministratore.conta(visibile + idX + "'"), 0);
        QCOMPARE(amministratore.conta("SELECT count(*) FROM impianti WHERE eliminato_da = 'anna' "
                                      "AND id = '" +
                                      idX + "'"),
                 1);
        QCOMPARE(amministratore.conta("SELECT registrazioni FROM eliminazioni WHERE autore = "
                                      "'anna' AND codice = '5555' AND impianto = '" +
                                      idX + "'"),
                 2);

        // Bruno hears of the removal; Anna removes the other installation while Bruno's sync
        // runs, after it has taken in the removals and before it sends his records.
        const Impianto z = *b.archivio.creaImpianto(prova::cliente("Nuovo"), "7777");
        const EsitoSincronizzazione e = sincronizza(b.archivio, bruno.db(), 500, [&] {
            anna.esegui("SELECT elimina_impianto('" + y.id.toString(QUuid::WithoutBraces) +
                        "', now())");
        });
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(e.eliminati, 2);
        // Bruno's records of both went to the server, which keeps them with the installations
        // for a restore: none is lost, and he is told where they are.
        QCOMPARE(e.scartate, 0);
        QCOMPARE(e.inviate, 2);
        QCOMPARE(e.avvisi.size(), 2);
        QCOMPARE(e.avvisi[0], "L'impianto Doppione (periferica 5555) è stato eliminato per tutti "
                              "da anna; le registrazioni inviate ora da questo computer (1) "
                              "restano sul server con l'impianto, che l'amministratore può "
                              "ripristinare.");
        QVERIFY(!b.archivio.impianto(x.id));
        QVERIFY(!b.archivio.impianto(y.id));
        QVERIFY(b.archivio.impianto(z.id));
        QCOMPARE(daInviare(b.archivio), 0);
        // The server holds all five records of them, Bruno's two included, hidden.
        QCOMPARE(amministratore.conta("SELECT count(*) FROM registrazioni r JOIN impianti i ON "
                                      "i.id = r.impianto WHERE i.eliminato IS NOT NULL AND "
                                      "i.id IN ('" +
                                      idX + "', '" + y.id.toString(QUuid::WithoutBraces) + "')"),
                 5);
        // Sending them again, as a laptop cut off before its mark would, adds nothing back.
        QVERIFY(bruno.esegui("INSERT INTO impianti (id, codice, nome, titolo, indirizzo, "
                             "localita, cap, telefono1, telefono2, fax, email, note, etichetta, "
                             "creato) VALUES ('" +
                             idX +
                             "', '5555', 'Doppione', '', '', '', '', '', '', '', '', '', "
                             "'', now())"));
        QCOMPARE(amministratore.conta(visibile + idX + "'"), 0);

        // A third laptop never sees them; the note stays as it is, even for the administrator.
        Portatile c;
        QVERIFY(sincronizza(c.archivio, bruno.db()).riuscita);
        QVERIFY(!c.archivio.impianto(x.id) && !c.archivio.impianto(y.id));
        QVERIFY(c.archivio.impianto(z.id));
        QVERIFY(!bruno.esegui("INSERT INTO eliminazioni VALUES ('" + idX +
                              "', '', '', 0, now(), now(), 'x', 1)"));
        QVERIFY(!amministratore.esegui("UPDATE eliminazioni SET autore = 'bruno'"));
        QVERIFY(!amministratore.esegui("DELETE FROM eliminazioni"));
        QCOMPARE(amministratore.conta("SELECT count(*) FROM eliminazioni WHERE autore = 'anna'"),
                 2);
    }

    // A removal is undone by the administrator alone: until then the server keeps the rows,
    // marked with who removed them and when, and no laptop shows them; then every laptop has
    // the installation and all its records again, the one that removed it and one that joined
    // the team meanwhile too, each fetching a row at a time in the one order of arrival.
    void ripristinoPerTutti() {
        Portatile a;
        Portatile b;
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        Connessione amministratore(come(ServerPostgres::amministratore()));
        const Impianto x = *a.archivio.creaImpianto(prova::cliente("Ripristinato"), "4545");
        a.registra(x.id, "2");
        a.registra(x.id, "3");
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        b.registra(x.id, "4");
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        QSet<QUuid> tutte = a.registrazioni(x.id);
        QCOMPARE(tutte.size(), 3);

        QVERIFY(a.archivio.eliminaImpianto(x.id));
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        // B, not yet aware of the removal, programs the unit once more: the server keeps that
        // record with the installation, for a restore.
        tutte.insert(b.registra(x.id, "5").id);
        EsitoSincronizzazione e = sincronizza(b.archivio, bruno.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        QCOMPARE(e.eliminati, 1);
        QVERIFY(!b.archivio.impianto(x.id));
        Portatile c; // joins the team now
        QVERIFY(sincronizza(c.archivio, bruno.db()).riuscita);
        QVERIFY(!c.archivio.impianto(x.id));
        const QString idX = "'" + x.id.toString(QUuid::WithoutBraces) + "'";
        QCOMPARE(amministratore.conta("SELECT count(*) FROM impianti WHERE id = " + idX +
                                      " AND eliminato_da = 'anna' AND eliminato >= creato AND "
                                      "eliminato <= now() AND eliminato > now() - interval '1 "
                                      "hour'"),
                 1);
        QCOMPARE(amministratore.conta("SELECT count(*) FROM registrazioni WHERE impianto = " + idX),
                 4);

        const QString ripristina = "SELECT ripristina_impianto(" + idX + ")";
        for (Connessione* installatore : {&anna, &bruno}) {
            QVERIFY(!installatore->esegui(ripristina));
            QCOMPARE(installatore->db().errore().sqlstate, "42501");
        }
        QCOMPARE(amministratore.conta(ripristina), 4);
        QVERIFY(!amministratore.esegui(ripristina)); // not removed any more
        for (Portatile* p : {&a, &b, &c}) {
            e = sincronizza(p->archivio, anna.db(), 1);
            QVERIFY2(e.riuscita, qPrintable(e.errore));
            QCOMPARE(e.impiantiRicevuti, 1);
            QCOMPARE(e.ricevute, 4);
            QVERIFY(p->archivio.impianto(x.id));
            QCOMPARE(p->registrazioni(x.id), tutte);
        }
        QCOMPARE(amministratore.conta("SELECT registrazioni FROM ripristini WHERE impianto = " +
                                      idX + " AND autore = 'amministratore'"),
                 4);

        // Removed again, it goes again from every laptop.
        QVERIFY(b.archivio.eliminaImpianto(x.id));
        QVERIFY(sincronizza(b.archivio, bruno.db()).riuscita);
        for (Portatile* p : {&a, &c}) {
            QCOMPARE(sincronizza(p->archivio, anna.db()).eliminati, 1);
            QVERIFY(!p->archivio.impianto(x.id));
        }
    }

    // The technician's name a record was written with, and how a run cut short left the unit,
    // reach the other laptops beside the server's signature.
    void tecnicoEInterruzioneArrivanoAgliAltri() {
        Portatile a;
        Portatile b;
        Connessione anna(come("anna"));
        Connessione bruno(come("bruno"));
        const Impianto i = *a.archivio.creaImpianto(prova::cliente("Tecnico"), "3131");
        Registrazione cortaA = prova::registrazione(i.id, prova::recordDi("Rossi", "1234", "3"));
        cortaA.autore = "Mario Bianchi";
        cortaA.esito = Esito::NonRiuscita;
        cortaA.interruzione = "blocco 12 di 27: la periferica non risponde";
        QVERIFY(a.archivio.aggiungi(cortaA));
        const Registrazione piena = a.registra(i.id, "4");
        QVERIFY(sincronizza(a.archivio, anna.db()).riuscita);
        const EsitoSincronizzazione e = sincronizza(b.archivio, bruno.db());
        QVERIFY2(e.riuscita, qPrintable(e.errore));
        const std::optional<Registrazione> suB = b.archivio.registrazione(cortaA.id);
        QVERIFY(suB.has_value());
        QCOMPARE(suB->autore, "anna");
        QCOMPARE(suB->tecnico, "Mario Bianchi");
        QCOMPARE(suB->interruzione, cortaA.interruzione);
        QCOMPARE(testoAutore(*suB), "Mario Bianchi (anna)");
        const std::optional<Registrazione> pienaSuB = b.archivio.registrazione(piena.id);
        QCOMPARE(pienaSuB->tecnico, a.archivio.registrazione(piena.id)->tecnico);
        QVERIFY(pienaSuB->interruzione.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSincronizzazione)
#include "test_sincronizzazione.moc"
