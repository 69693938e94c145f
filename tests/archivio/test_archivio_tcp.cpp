#include "ArchivioProva.h"
#include "ArchivioSulServer.h"
#include "ServerCondiviso.h"
#include "ServerPostgres.h"
#include "Sincronizzazione.h"

#include <QTemporaryDir>
#include <QTest>

using namespace archivio;

// The team's archive over TCP, as a laptop reaches its company's server: in plain text and
// with TLS verify-full against the server's CA, which libpq takes from PGSSLROOTCERT (else,
// on Windows, from %APPDATA%\postgresql\root.crt). Built for Windows too, where it runs under
// wine against the server started on this machine.
class TestArchivioTcp : public QObject {
    Q_OBJECT

    std::unique_ptr<ServerPostgres> server_;

private slots:
    void initTestCase() {
        server_ = std::make_unique<ServerPostgres>(QStringLiteral(SERVER_TCP));
        QVERIFY2(server_->motivo().isEmpty(), qPrintable(server_->motivo()));
        const QString errore = preparaArchivioSulServer(*server_, ARCHIVIO_SQL, {"carla"});
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // The server lives as long as the fixture, which a repeated run does not start again.
    void cleanupTestCase() {
        const QString errore = istruzioniSulServer(
            *server_, "postgres", {"DROP DATABASE archivio WITH (FORCE)", "DROP ROLE carla"});
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    void sincronizzaSuTcp_data() {
        QTest::addColumn<QString>("modo");
        QTest::addColumn<QString>("ca");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("riesce");
        QTest::newRow("in chiaro") << "disable" << QString() << false << true;
        QTest::newRow("verify-full") << "verify-full" << server_->ca() << true << true;
        QTest::newRow("verify-full, un'altra CA")
            << "verify-full" << server_->altraCa() << true << false;
    }

    // A record made offline reaches the server, and comes back to a second laptop, over the
    // connection asked for; a certificate that the CA given did not sign stops the connection
    // before anything is sent.
    void sincronizzaSuTcp() {
        QFETCH(QString, modo);
        QFETCH(QString, ca);
        QFETCH(bool, tls);
        QFETCH(bool, riesce);
        qputenv("PGSSLROOTCERT", ca.toLocal8Bit());
        ImpostazioniServer come;
        come.host = server_->host();
        come.porta = server_->porta();
        come.database = "archivio";
        come.utente = "carla";
        come.modoTls = modo;

        QTemporaryDir cartella;
        Archivio a;
        a.apri(cartella.filePath("a.sqlite"));
        static int impianti = 0;
        const QString codice = QString::number(1000 + ++impianti);
        const Impianto i = *a.creaImpianto(prova::cliente(QTest::currentDataTag()), codice);
        Registrazione r = prova::registrazione(i.id, prova::recordDi("Rossi", codice));
        QVERIFY(a.aggiungi(r));

        ConnessioneServer db;
        if (!riesce) {
            QVERIFY(!db.apri(come, QString()));
            QVERIFY2(db.errore().testo.contains("certificate verify failed"),
                     qPrintable(db.errore().testo));
            QVERIFY2(db.errore().causa.startsWith("il certificato del server non è stato "
                                                  "verificato"),
                     qPrintable(db.errore().causa));
        } else {
            QVERIFY2(db.apri(come, QString()), qPrintable(db.errore().testo));
            ConnessioneServer::Righe righe;
            QVERIFY(
                db.esegui("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()", {}, &righe));
            QCOMPARE(righe.size(), 1);
            QCOMPARE(righe[0].value(0).toString(), tls ? "t" : "f");
            QCOMPARE(db.cifrata(), tls);
            QCOMPARE(db.verificata(), modo == "verify-full");
            const EsitoSincronizzazione e = sincronizza(a, db);
            QVERIFY2(e.riuscita, qPrintable(e.errore));
            QCOMPARE(e.inviate, 1);

            Archivio b;
            b.apri(cartella.filePath("b.sqlite"));
            QVERIFY(sincronizza(b, db).riuscita);
            QCOMPARE(b.storia(i.id).size(), 1);
            QCOMPARE(b.storia(i.id).first().autore, "carla");
        }
        qunsetenv("PGSSLROOTCERT");
    }
};

QTEST_GUILESS_MAIN(TestArchivioTcp)
#include "test_archivio_tcp.moc"
