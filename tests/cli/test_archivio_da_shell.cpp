// The installations archive from the command line, as a user runs it: the program spawned with
// its data folder in the test's own.

#include "DatiProgrammazione.h"
#include "FileProgrammazione.h"
#include "Shell.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString salva(const QTemporaryDir& dir, const QString& nome, const QString& cliente,
              const QString& codice, const QString& squilli = "15") {
    editor::DatiProgrammazione d;
    d.setTesto(editor::Testo::txtNome, cliente);
    d.setTesto(editor::Testo::txtLocalita, "Forlì");
    d.setTesto(editor::Testo::txtCodice, codice);
    d.setTesto(editor::Testo::txtNumeroSquilli, squilli);
    const QString percorso = dir.filePath(nome);
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    return files::Salva_Dati(d, percorso) == files::Esito::Ok ? percorso : QString();
}

} // namespace

class TestArchivioDaShell : public QObject {
    Q_OBJECT

private slots:
    // Import, listing, history and export: each command's output and its exit status.
    void importaElencaStoriaEsporta() {
        QTemporaryDir dir;
        QVERIFY(!salva(dir, "krl/a.krl", "Nicolò Rossi", "5101").isEmpty());
        QVERIFY(!salva(dir, "krl/sotto/b.krl", "Nicolò Rossi", "5101", "7").isEmpty());
        QVERIFY(!salva(dir, "krl/c.krl", "Bianchi", "5102").isEmpty());
        QVERIFY(scriviFile(dir.filePath("krl/rotto.krl"), "non un file di programmazione"));

        const Esecuzione imp = esegui({"--archivio-importa", dir.filePath("krl")});
        QCOMPARE(imp.stato, 1); // one file refused
        QVERIFY(imp.err.contains("rotto.krl"));
        QVERIFY(imp.out.contains("Registrati: 3;"));
        const Esecuzione ancora = esegui({"--archivio-importa", dir.filePath("krl")});
        QVERIFY(ancora.out.contains("Registrati: 0; già presenti: 3;"));

        const Esecuzione elenco = esegui({"--archivio-elenco", "ROSSI", "--json"});
        QCOMPARE(elenco.stato, 0);
        const QJsonArray impianti = QJsonDocument::fromJson(elenco.out).array();
        QCOMPARE(impianti.size(), 1);
        const QString id = impianti[0].toObject()["id"].toString();
        QCOMPARE(impianti[0].toObject()["nome"].toString(), "Nicolò Rossi");
        QVERIFY(esegui({"--archivio-elenco", "forli"}).out.contains("5102\tBianchi\tForlì\t"));

        const Esecuzione storia = esegui({"--archivio-storia", id.left(8), "--json"});
        QCOMPARE(storia.stato, 0);
        const QJsonArray registrazioni =
            QJsonDocument::fromJson(storia.out).object()["registrazioni"].toArray();
        QCOMPARE(registrazioni.size(), 2);
        QCOMPARE(registrazioni[0].toObject()["tipo"].toString(), "Importazione");
        const Esecuzione testo = esegui({"--archivio-storia", "5101"});
        QCOMPARE(testo.stato, 0);
        QVERIFY(testo.out.contains("squilli"));
        QCOMPARE(esegui({"--archivio-storia", "9999"}).stato, 1);

        // The record holding the 7 rings goes back into a file exactly.
        QString registrazione;
        for (const QJsonValue v : registrazioni)
            if (!v.toObject()["differenze"].toArray().isEmpty())
                registrazione = v.toObject()["id"].toString();
        QVERIFY(!registrazione.isEmpty());
        const QString esportato = dir.filePath("esportato.krl");
        QCOMPARE(esegui({"--archivio-esporta", registrazione.left(13), esportato}).stato, 0);
        QCOMPARE(contenuto(esportato), contenuto(dir.filePath("krl/sotto/b.krl")));
        QCOMPARE(esegui({"--archivio-esporta", "ffffffff", esportato}).stato, 1);

        // The record's programming sheet, by the record's key as by a file's name.
        const QString scheda = dir.filePath("scheda.html");
        QCOMPARE(esegui({"--rapporto", registrazione.left(13), scheda}).stato, 0);
        const QString html = QString::fromUtf8(contenuto(scheda));
        QVERIFY(html.contains("Registrazione " + registrazione.left(8) + " dell'archivio"));
        QVERIFY(html.contains("Nicolò Rossi"));
        QVERIFY(html.contains(">Importazione</td><td width=\"45%\">riuscita<"));
        QVERIFY(html.contains("Data e ora del lavoro"));
        const Esecuzione nessuna = esegui({"--rapporto", "ffffffff", scheda});
        QCOMPARE(nessuna.stato, 1);
        QVERIFY(nessuna.err.contains("Nessuna registrazione corrisponde"));
    }

    void rigaErrata_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("--archivio senza unità") << QStringList{"--mostra", "x.krl", "--archivio"};
        QTest::newRow("storia senza impianto") << QStringList{"--archivio-storia"};
        QTest::newRow("esporta senza file") << QStringList{"--archivio-esporta", "abc"};
        QTest::newRow("importa --json") << QStringList{"--archivio-importa", ".", "--json"};
        QTest::newRow("elenco con due testi") << QStringList{"--archivio-elenco", "a", "b"};
    }
    void rigaErrata() {
        QFETCH(QStringList, argomenti);
        const Esecuzione e = esegui(argomenti);
        QCOMPARE(e.stato, 2);
        QVERIFY(!e.err.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestArchivioDaShell)
#include "test_archivio_da_shell.moc"
