#include "RigaDiComando.h"

#include <QTest>

using namespace cli;

Q_DECLARE_METATYPE(cli::Azione)

class TestRigaDiComando : public QObject {
    Q_OBJECT
private slots:
    void righeGiuste_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<Azione>("azione");
        QTest::addColumn<QString>("file");
        QTest::newRow("nothing") << QStringList{} << Azione::Finestra << QString();
        QTest::newRow("file") << QStringList{"a.krl"} << Azione::Finestra << "a.krl";
        QTest::newRow("show") << QStringList{"--mostra", "a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("show json")
            << QStringList{"--json", "--mostra", "a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("json between action and file")
            << QStringList{"--mostra", "--json", "a.krl"} << Azione::Mostra << "a.krl";
        QTest::newRow("image") << QStringList{"--immagine", "b.krl"} << Azione::Immagine << "b.krl";
        QTest::newRow("convert") << QStringList{"--converti", "v.krl", "n.krl"} << Azione::Converti
                                 << "v.krl";
        QTest::newRow("program on port")
            << QStringList{"--programma", "a.krl", "--porta", "/dev/ttyUSB0"} << Azione::Programma
            << "a.krl";
        QTest::newRow("read") << QStringList{"--carica", "c.krl"} << Azione::Carica << "c.krl";
        QTest::newRow("help") << QStringList{"--help"} << Azione::Aiuto << QString();
        QTest::newRow("demo window")
            << QStringList{"--simulatore"} << Azione::Finestra << QString();
    }
    void righeGiuste() {
        QFETCH(QStringList, argomenti);
        QFETCH(Azione, azione);
        QFETCH(QString, file);
        const Analisi a = analizza(argomenti);
        QCOMPARE(a.errore, QString());
        QCOMPARE(a.comando.azione, azione);
        QCOMPARE(a.comando.file, file);
    }

    void righeErrate_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("unknown option") << QStringList{"--boh"};
        QTest::newRow("missing file") << QStringList{"--mostra"};
        QTest::newRow("missing second file") << QStringList{"--converti", "v.krl"};
        QTest::newRow("missing device") << QStringList{"--programma", "a.krl", "--porta"};
        QTest::newRow("two actions") << QStringList{"--mostra", "a.krl", "--immagine", "a.krl"};
        QTest::newRow("json with convert") << QStringList{"--json", "--converti", "a", "b"};
        QTest::newRow("port without run") << QStringList{"--porta", "COM3", "--mostra", "a.krl"};
        QTest::newRow("extra argument") << QStringList{"--mostra", "a.krl", "b.krl"};
        QTest::newRow("two files for the window") << QStringList{"a.krl", "b.krl"};
        QTest::newRow("demo with an action") << QStringList{"--simulatore", "--carica", "c.krl"};
    }
    void righeErrate() {
        QFETCH(QStringList, argomenti);
        QVERIFY(!analizza(argomenti).errore.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestRigaDiComando)
#include "test_riga_di_comando.moc"
