/*
 * Checks the saving and loading of the memory image through real files in a temporary directory: a
 * round trip must return the same bytes, and a bad file must leave the caller's buffer alone.
 */
#include "FileMemoria.h"
#include "Periferica.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace simulatore;

class TestFileMemoria : public QObject {
    Q_OBJECT
private slots:
    void salvaERicarica() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("memoria.bin"));
        QByteArray memoria(Periferica::kDimensioneMemoria, 0);
        // i * 7 wraps modulo 256, so neighbouring bytes differ and a shifted file shows up in the
        // comparison.
        for (qsizetype i = 0; i < memoria.size(); ++i)
            memoria[i] = char(i * 7);
        QString errore;
        QVERIFY(salvaMemoria(percorso, memoria, errore));
        QByteArray letta;
        QVERIFY(caricaMemoria(percorso, letta, errore));
        QCOMPARE(letta, memoria);
    }

    void fileNonValidi_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<bool>("esiste");
        QTest::newRow("mancante") << QByteArray() << false;
        QTest::newRow("vuoto") << QByteArray() << true;
        QTest::newRow("corto") << QByteArray(Periferica::kDimensioneMemoria - 1, 1) << true;
        QTest::newRow("lungo") << QByteArray(Periferica::kDimensioneMemoria + 1, 1) << true;
    }
    void fileNonValidi() {
        QFETCH(QByteArray, contenuto);
        QFETCH(bool, esiste);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("memoria.bin"));
        if (esiste) {
            // The inner scope closes the file and so flushes its bytes before caricaMemoria reads
            // the same path.
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenuto);
        }
        // A recognisable value shows that a failed load does not touch the output buffer.
        QByteArray memoria("intatta");
        QString errore;
        QVERIFY(!caricaMemoria(percorso, memoria, errore));
        QCOMPARE(memoria, QByteArray("intatta"));
        QVERIFY(errore.contains(percorso));
    }
};

QTEST_APPLESS_MAIN(TestFileMemoria)
#include "test_file_memoria.moc"
