#include "ConnessioneServer.h"
#include "ServerMuto.h"
#include "ServerPostgres.h"

#include <QTest>
#include <QThread>

#include <memory>

using namespace archivio;

// A connection to a server that takes the connection and never answers: a stop ends the
// attempt at once, and the time limit ends it when nobody stops it (libpq leaves that limit to
// whoever drives its non-blocking connection). A stop during a statement returns at once too,
// even when the server cannot take the cancel.
class TestConnessioneServer : public QObject {
    Q_OBJECT

    // Long enough for a test to wait on events only.
    static constexpr int kAttesa = 60000;

    static ImpostazioniServer verso(int porta, const QString& limite) {
        ImpostazioniServer i;
        i.host = QStringLiteral("127.0.0.1");
        i.porta = porta;
        i.database = QStringLiteral("archivio");
        i.utente = QStringLiteral("anna");
        i.modoTls = QStringLiteral("disable");
        i.altre = QStringList{QStringLiteral("connect_timeout=") + limite};
        return i;
    }

private slots:
    void fermataMentreSiConnette_data() {
        QTest::addColumn<QString>("modo");
        QTest::newRow("in chiaro") << "disable";
        QTest::newRow("TLS") << "require";
    }

    // The caller is back as soon as it is stopped, long before the time limit, and the
    // attempt left behind closes its connection.
    void fermataMentreSiConnette() {
        QFETCH(QString, modo);
        ServerMuto muto;
        QVERIFY(muto.porta() != 0);
        ImpostazioniServer i = verso(muto.porta(), QStringLiteral("3600"));
        i.modoTls = modo;
        ConnessioneServer c;
        bool aperta = true;
        std::unique_ptr<QThread> filo(QThread::create([&] { aperta = c.apri(i, QString()); }));
        filo->start();
        QVERIFY(muto.attendiCliente(kAttesa));
        c.interrompi();
        QVERIFY(filo->wait(kAttesa));
        QVERIFY(!aperta);
        QCOMPARE(c.errore().causa, "sincronizzazione interrotta dall'utente");
        QVERIFY(muto.attendiChiusura(kAttesa));
    }

    // Nobody stops it: the attempt ends at its time limit, its connection closed.
    void limiteDiTempo() {
        ServerMuto muto;
        ConnessioneServer c;
        QVERIFY(!c.apri(verso(muto.porta(), QStringLiteral("2")), QString()));
        QCOMPARE(c.errore().causa, "il server \"127.0.0.1\" non risponde");
        QVERIFY(muto.attendiCliente(kAttesa));
        QVERIFY(muto.attendiChiusura(kAttesa));
    }

    // A port nobody listens on: refused at once, not taken for a silent server (Windows' own
    // wait on a socket never reports a connection refused).
    void rifiutata() {
        int porta = 0;
        {
            const ServerMuto chiuso;
            porta = chiuso.porta();
        }
        ConnessioneServer c;
        QVERIFY(!c.apri(verso(porta, QStringLiteral("3600")), QString()));
        QVERIFY2(c.errore().causa.contains("rifiuta la connessione"), qPrintable(c.errore().causa));
    }

    // The server's main process stopped: its sessions go on, but it takes no connection, so
    // the cancel (a connection of its own) never gets through. The stop returns all the same,
    // and the statement's wait gives the connection up.
    void fermataSenzaAnnullamento() {
        ServerPostgres server;
        if (server.binariAssenti())
            QSKIP(qPrintable(server.motivo()));
        QVERIFY2(server.motivo().isEmpty(), qPrintable(server.motivo()));
        ImpostazioniServer i;
        i.host = server.host();
        i.porta = server.porta();
        i.database = QStringLiteral("postgres");
        i.utente = ServerPostgres::amministratore();
        i.modoTls = QStringLiteral("disable");
        ConnessioneServer c;
        ConnessioneServer osservatore;
        QVERIFY(c.apri(i, QString()));
        QVERIFY(osservatore.apri(i, QString()));
        const auto inCorso = [&] {
            ConnessioneServer::Righe r;
            return osservatore.esegui(QStringLiteral("SELECT count(*) FROM pg_stat_activity "
                                                     "WHERE pid = $1 AND state = 'active'"),
                                      {c.pidServer()}, &r) &&
                   r.value(0).value(0).toInt() == 1;
        };
        bool eseguita = true;
        std::unique_ptr<QThread> filo(
            QThread::create([&] { eseguita = c.esegui(QStringLiteral("SELECT pg_sleep(3600)")); }));
        filo->start();
        QTRY_VERIFY_WITH_TIMEOUT(inCorso(), kAttesa);
        QVERIFY(server.sospendiAccettazione(true));
        c.interrompi();
        QVERIFY(filo->wait(kAttesa));
        QVERIFY(!eseguita);
        QCOMPARE(c.errore().causa, "sincronizzazione interrotta dall'utente");
        QVERIFY(server.sospendiAccettazione(false));
    }
};

QTEST_GUILESS_MAIN(TestConnessioneServer)
#include "test_connessione_server.moc"
