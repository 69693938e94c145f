#include "DatiProgrammazione.h"
#include "Rapporto.h"
#include "ScritturaRapporto.h"
#include "ValoriLeggibili.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace editor;

Q_DECLARE_METATYPE(files::Esito)

namespace {

Valori programmazione() {
    DatiProgrammazione d;
    d.setTesto(Testo::txtNome, "Rossi <Mario> & figli");
    d.setTesto(Testo::txtNote, "scala B\r\nterzo piano");
    d.setTesto(Testo::txtAllarme, 2, "3A");
    d.setTesto(Testo::txtRipristino, 2, "3B");
    d.setTesto(Testo::txtAllarme, 11, "602");
    d.setSpunta(Spunta::chkS8, 7, Spuntato);
    d.seleziona(Opzione::optPulse);
    d.setIndice(Lista::cmbFormatoDati, 3);
    return d.valori();
}

QString riga(const QStringList& celle) {
    QString r = "<tr>";
    for (const QString& c : celle)
        r += "<td>" + c + "</td>";
    return r + "</tr>";
}

} // namespace

class TestRapporto : public QObject {
    Q_OBJECT
private slots:
    // Every parameter with its name and value, page by page, escaped; the event codes as one
    // table of twelve rows.
    void contenuto() {
        const Valori v = programmazione();
        const QString html =
            rapporto::rapportoHtml(v, "impianto.krl", QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
        QVERIFY(html.contains(riga({"File", "impianto.krl"})));
        QVERIFY(html.contains(riga({"Data", "05/03/2026 14:07"})));
        QVERIFY(html.contains(riga({"Cognome e Nome", "Rossi &lt;Mario&gt; &amp; figli"})));
        QVERIFY(html.contains(riga({"Note", "scala B<br>terzo piano"})));
        for (const Controllo& c : parametri()) {
            // The codes have their table; the notes' line breaks are checked above.
            const bool aParte =
                c.tipo == Controllo::Tipo::Testo &&
                (Testo(c.id) == Testo::txtAllarme || Testo(c.id) == Testo::txtRipristino ||
                 Testo(c.id) == Testo::txtNote);
            if (aParte)
                continue;
            const QString r =
                riga({nomeNellaPagina(c).toHtmlEscaped(), valoreLeggibile(v, c).toHtmlEscaped()});
            QVERIFY2(html.count(r) == 1, qPrintable(r));
        }
        QVERIFY(html.contains("SMS 8</td><td>s\u00ec</td>"));
        QVERIFY(html.contains("Tipo selezione linea urbana</td><td>Decadica</td>"));
        QVERIFY(html.contains("Formato dati</td><td>Scantronic</td>"));
        QVERIFY(html.contains(riga({"Ingresso 3", "3A", "3B"})));
        QVERIFY(html.contains(riga({"Test periodico di sopravvivenza", "602", ""})));
        QCOMPARE(html.count("<h2>"), 6);
        QVERIFY(!html.contains("<h2>Dati utente</h2>"));
    }

    void senzaNome() {
        QVERIFY(rapporto::rapportoHtml(valoriIniziali(), QString(), QDateTime::currentDateTime())
                    .contains(riga({"File", "(senza nome)"})));
    }

    void formatoDallEstensione_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inizio");
        QTest::newRow("pdf") << "r.pdf" << QByteArray("%PDF-");
        QTest::newRow("PDF") << "r.PDF" << QByteArray("%PDF-");
        QTest::newRow("html") << "r.html" << QByteArray("<!DOCTYPE html>");
        QTest::newRow("htm") << "r.htm" << QByteArray("<!DOCTYPE html>");
    }
    void formatoDallEstensione() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, inizio);
        QTemporaryDir dir;
        const QString percorso = dir.filePath(nome);
        QCOMPARE(rapporto::scriviRapporto(programmazione(), "impianto.krl",
                                          QDateTime::currentDateTime(), percorso),
                 files::Esito::Ok);
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith(inizio));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{nome});
    }

    void destinazioneNonScrivibile_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<files::Esito>("esito");
        QTest::newRow("missing folder") << "manca/r.pdf" << files::Esito::CartellaInesistente;
        QTest::newRow("a folder") << "cartella.html" << files::Esito::NonUnFile;
        QTest::newRow("unknown extension") << "r.txt" << files::Esito::ImpossibileAprire;
        // As a name of bytes that are no UTF-8 arrives: never written under another name.
        QTest::newRow("name with U+FFFD") << "r\uFFFD.html" << files::Esito::NomeNonValido;
    }
    void destinazioneNonScrivibile() {
        QFETCH(QString, nome);
        QFETCH(files::Esito, esito);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("cartella.html"));
        QCOMPARE(rapporto::scriviRapporto(programmazione(), "impianto.krl",
                                          QDateTime::currentDateTime(), dir.filePath(nome)),
                 esito);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"cartella.html"});
    }
};

QTEST_MAIN(TestRapporto)
#include "test_rapporto.moc"
