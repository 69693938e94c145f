#include "BancoProva.h"
#include "ComandiFile.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;

class TestEsportaRapporto : public QObject {
    Q_OBJECT
private slots:
    void esporta_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inizio"); // empty: nothing is written
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("pdf") << "r.pdf" << QByteArray("%PDF-") << QString();
        QTest::newRow("html") << "r.html" << QByteArray("<!DOCTYPE html>") << QString();
        QTest::newRow("other extension")
            << "r.krl" << QByteArray() << "Il rapporto si scrive in un file .pdf o .html.";
        QTest::newRow("folder not there")
            << "manca/r.pdf" << QByteArray()
            << app::messaggioErroreFile(files::Esito::CartellaInesistente, "r.pdf").testo;
    }
    void esporta() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, inizio);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        BancoProva b;
        QVERIFY(b.avvia());
        b.dati().setTesto(Testo::txtCodice, "4321");
        const Valori prima = b.dati().valori();
        const QString percorso = dir.filePath(nome);
        b.domande.scegliFile(percorso);
        b.controllo<QAction>("mnuEsportaRapporto")->trigger();
        QVERIFY(b.domande.tuttoRisposto());
        QCOMPARE(b.domande.dialoghi.last().titolo, QStringLiteral("Esporta rapporto"));
        // Once written, the status bar says where; after a failure it says nothing.
        QCOMPARE(b.controllo<QLabel>("lblPanel1")->text(),
                 messaggio.isEmpty() ? "Rapporto scritto in " + QDir::toNativeSeparators(percorso)
                                     : QString());
        if (messaggio.isEmpty()) {
            QVERIFY(b.domande.messaggi.isEmpty());
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray scritto = f.readAll();
            QVERIFY(scritto.startsWith(inizio));
            // The window's values, edited and not saved, say so.
            if (nome.endsWith(".html")) {
                QVERIFY(scritto.contains("<td width=\"45%\">4321</td>"));
                QVERIFY(scritto.contains("Valori della finestra non salvati"));
                QVERIFY(!scritto.contains(">File "));
            }
        } else {
            QCOMPARE(b.domande.messaggi.size(), 1);
            QCOMPARE(b.domande.messaggi[0].testo, messaggio);
            QVERIFY(QDir(dir.path()).isEmpty());
        }
        // The report reads the programming and changes nothing in it.
        QCOMPARE(b.dati().valori(), prima);
    }
};

QTEST_MAIN(TestEsportaRapporto)
#include "test_esporta_rapporto.moc"
