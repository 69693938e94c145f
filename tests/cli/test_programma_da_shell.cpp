// The command line as a user runs it: the program spawned as a process.

#include "DatiProgrammazione.h"
#include "ElencoValori.h"
#include "FileProgrammazione.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Esecuzione {
    int stato = -1;
    QByteArray out;
    QByteArray err;
};

Esecuzione esegui(const QStringList& argomenti) {
    QProcess p;
    p.start(QStringLiteral(PROGRAMMATORE_ESEGUIBILE), argomenti);
    Esecuzione e;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return e;
    }
    e.stato = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.out = p.readAllStandardOutput();
    e.err = p.readAllStandardError();
    return e;
}

} // namespace

class TestProgrammaDaShell : public QObject {
    Q_OBJECT
private slots:
    void aiutoEVersione() {
        const Esecuzione aiuto = esegui({QStringLiteral("--help")});
        QCOMPARE(aiuto.stato, 0);
        QVERIFY(aiuto.out.contains("Operazioni:"));
        const Esecuzione versione = esegui({QStringLiteral("--version")});
        QCOMPARE(versione.stato, 0);
        QVERIFY(versione.out.startsWith("Programmatore 59347 versione "));
    }

    void statiDiUscitaDegliErrori_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QByteArray>("messaggio");
        QTest::newRow("unknown option") << QStringList{"--boh"} << 2 << QByteArray("Opzione sconosciuta");
        QTest::newRow("missing argument") << QStringList{"--mostra"} << 2 << QByteArray("Manca il nome");
        QTest::newRow("missing file") << QStringList{"--mostra", "/nessuna/cartella/x.krl"} << 1
                                      << QByteArray("Impossibile aprire il file: ");
    }
    void statiDiUscitaDegliErrori() {
        QFETCH(QStringList, argomenti);
        QFETCH(int, stato);
        QFETCH(QByteArray, messaggio);
        const Esecuzione e = esegui(argomenti);
        QCOMPARE(e.stato, stato);
        QVERIFY2(e.err.contains(messaggio), e.err.constData());
        QCOMPARE(e.err.count('\n'), 1); // one line
    }
};

QTEST_GUILESS_MAIN(TestProgrammaDaShell)
#include "test_programma_da_shell.moc"
