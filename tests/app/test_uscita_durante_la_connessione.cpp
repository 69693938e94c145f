// "Uscita" while the background sync is connecting to a server that takes the connection and
// never answers: the window goes at once, without waiting for the attempt, which then closes
// its connection by itself.

#include "BancoProva.h"
#include "ServerCondiviso.h"
#include "ServerMuto.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestUscitaDuranteLaConnessione : public QObject {
    Q_OBJECT

    QTemporaryDir dati_;

private slots:
    void initTestCase() { qputenv("PROGRAMMATORE_DATI", QFile::encodeName(dati_.path())); }

    void uscitaMentreSiConnette() {
        ServerMuto muto;
        QVERIFY(muto.porta() != 0);
        archivio::ImpostazioniServer i;
        i.host = QStringLiteral("127.0.0.1");
        i.porta = muto.porta();
        i.database = QStringLiteral("archivio");
        i.utente = QStringLiteral("anna");
        i.modoTls = QStringLiteral("disable");
        i.altre = QStringList{QStringLiteral("connect_timeout=3600")};
        archivio::salvaImpostazioniServer(i);

        BancoProva b;
        QVERIFY(b.avvia());
        QVERIFY(muto.attendiCliente(60000));
        b.domande.rispondi(editor::Risposta::Si);
        b.f().Command1(0)->click();
        QVERIFY(!b.f().isVisible());
        b.form.reset(); // as the program's end does, its sync's thread stopped and waited for
        QVERIFY(muto.attendiChiusura(60000));
    }
};

QTEST_MAIN(TestUscitaDuranteLaConnessione)
#include "test_uscita_durante_la_connessione.moc"
