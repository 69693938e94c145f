#include "ConnessioneServer.h"
#include "ServerMuto.h"

#include <QTest>
#include <QThread>

#include <memory>

using namespace archivio;

// A connection to a server that takes the connection and never answers: a stop ends the
// attempt at once, and the time limit ends it when nobody stops it (libpq leaves that limit to
// whoever drives its non-blocking connection).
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
};

QTEST_GUILESS_MAIN(TestConnessioneServer)
#include "test_connessione_server.moc"
