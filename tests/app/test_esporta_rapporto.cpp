#include "BancoProva.h"
#include "ComandiFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace editor;

namespace {

// Acts on the dialog of type D the program shows modally, once it is shown.
template <typename D> void suDialogo(std::function<void(D&)> azione) {
    auto* attesa = new QTimer;
    QObject::connect(attesa, &QTimer::timeout, attesa, [attesa, azione] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (d == nullptr)
            return;
        attesa->deleteLater();
        attesa->stop();
        azione(*d);
    });
    attesa->start(10);
}

} // namespace

class TestEsportaRapporto : public QObject {
    Q_OBJECT
    QTemporaryDir cartella_;

private slots:
    // No printer system of the machine is asked: the print dialogs find no server.
    void initTestCase() {
        QVERIFY(cartella_.isValid());
        qputenv("CUPS_SERVER", cartella_.filePath("nessun-server.sock").toUtf8());
    }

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
                QVERIFY(scritto.contains("<td width=\"40%\">4321</td>"));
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

    // "Stampa rapporto..." prints the window's sheet on the printer the dialog gives (here a PDF
    // file), "Anteprima del rapporto..." shows its pages; neither changes the programming.
    void stampaEAnteprima() {
#ifdef Q_OS_WIN
        QSKIP("Windows' print dialog is the system's own, not a Qt window a test can answer");
#endif
        BancoProva b;
        QVERIFY(b.avvia());
        b.dati().setTesto(Testo::txtNome, "Bianchi");
        const Valori prima = b.dati().valori();
        const QString pdf = cartella_.filePath("stampa.pdf");
        QString documento;
        suDialogo<QPrintDialog>([&](QPrintDialog& d) {
            documento = d.printer()->docName();
            d.printer()->setOutputFormat(QPrinter::PdfFormat);
            d.printer()->setOutputFileName(pdf);
            d.done(QDialog::Accepted); // as "Stampa" leaves it, the printer as set here
        });
        b.controllo<QAction>("mnuStampaRapporto")->trigger();
        QCOMPARE(documento, "Scheda di programmazione - Bianchi");
        QVERIFY(QFile(pdf).size() > 0);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF-"));
        QCOMPARE(b.controllo<QLabel>("lblPanel1")->text(), "Rapporto inviato alla stampante");

        int pagine = 0;
        suDialogo<QPrintPreviewDialog>([&](QPrintPreviewDialog& d) {
            auto* vista = d.findChild<QPrintPreviewWidget*>();
            QTRY_VERIFY(vista->pageCount() > 0);
            pagine = vista->pageCount();
            d.reject();
        });
        b.controllo<QAction>("mnuAnteprimaRapporto")->trigger();
        QVERIFY2(pagine >= 3, qPrintable(QString::number(pagine)));
        QCOMPARE(b.dati().valori(), prima);
        QVERIFY(b.domande.messaggi.isEmpty());
    }
};

QTEST_MAIN(TestEsportaRapporto)
#include "test_esporta_rapporto.moc"
