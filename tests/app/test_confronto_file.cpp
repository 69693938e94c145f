/*
 * Compares the programming in the window with one read from a file, and checks the list of
 * differences, the taking of the file's values and the ways out that change nothing. A test saves
 * a second programming in a temporary folder, queues that path as the answer of the file dialog
 * and triggers the menu command; the comparison window is then found among the form's children.
 * The answer must be queued before the command runs. The window's record is compared before and
 * after, since comparing alone must not touch it.
 */
#include "BancoProva.h"
#include "ComandiFile.h"
#include "FileProgrammazione.h"
#include "FinestraConfronto.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace editor;

namespace {

// A window with the real programming files, reading and writing inside its own folder.
struct ConFile : BancoProva {
    // The folder and its files are removed when the bench is destroyed, so each test has a folder
    // of its own.
    QTemporaryDir cartella;
    app::FileKrl fileKrl;

    // Hides the base function of the same name and calls it. The real archive is put in place
    // after the base has started, because the form must exist by then.
    bool avvia() {
        if (!cartella.isValid() || !BancoProva::avvia())
            return false;
        form->setArchivio(fileKrl);
        return true;
    }
    // Writes a new record changed only by m, so what differs from a fresh window is exactly what m
    // sets. A failed write gives a null path instead of a file name.
    QString salva(const QString& nome, const std::function<void(DatiProgrammazione&)>& m) {
        DatiProgrammazione d;
        m(d);
        const QString percorso = cartella.filePath(nome);
        return files::Salva_Dati(d, percorso) == files::Esito::Ok ? percorso : QString();
    }
    // Chooses the file in the dialog of "Confronta con un file...".
    app::FinestraConfronto* confronta(const std::optional<QString>& percorso) {
        // The dialog is answered while trigger() runs, so the answer has to be waiting. nullopt
        // stands for a cancelled dialog. The result is null when no comparison window was opened.
        domande.scegliFile(percorso);
        controllo<QAction>(QStringLiteral("mnuConfrontaFile"))->trigger();
        return form->findChild<app::FinestraConfronto*>();
    }
};

// The rows in order under their groups, each with its whole name: the group's and its own.
QList<QStringList> righe(const QTreeWidget* t) {
    // The group's name is joined to the row's own to give the full form that nomeUmano() returns,
    // so rows can be compared with it directly. The other two texts are the window's value and the
    // file's.
    QList<QStringList> r;
    for (int g = 0; g < t->topLevelItemCount(); ++g)
        for (int c = 0; c < t->topLevelItem(g)->childCount(); ++c) {
            const QTreeWidgetItem* i = t->topLevelItem(g)->child(c);
            r.append({t->topLevelItem(g)->text(0) + QStringLiteral(" \u203a ") + i->text(0),
                      i->text(1), i->text(2)});
        }
    return r;
}

} // namespace

class TestConfrontoFile : public QObject {
    Q_OBJECT
private slots:
    void menuStrumentiTraOpzioniEInformazioni() {
        BancoProva b;
        QVERIFY(b.avvia());
        QStringList voci;
        for (QAction* a : b.f().menuBar()->actions())
            voci << a->text();
        QCOMPARE(voci.mid(voci.indexOf("&Opzioni"), 5),
                 QStringList({"&Opzioni", "&Strumenti", "&Archivio", "&Informazioni su...",
                              "Informazioni su &Qt"}));
    }

    // Esc closes the comparison, as "Chiudi" does, and takes nothing.
    void escChiude() {
        ConFile b;
        QVERIFY(b.avvia());
        const QString file =
            b.salva("altro.krl", [](DatiProgrammazione& d) { d.seleziona(Opzione::optPulse); });
        // The window may delete itself on closing, and a plain pointer would then dangle. QPointer
        // becomes null, so the wait below accepts either a hidden window or a deleted one.
        QPointer<app::FinestraConfronto> f(b.confronta(file));
        QVERIFY(f && f->isVisible());
        QTest::keyClick(f.data(), Qt::Key_Escape);
        QTRY_VERIFY(f.isNull() || !f->isVisible());
        // The file holds optPulse, so optTone still selected shows that nothing was taken.
        QVERIFY(b.dati().selezionata(Opzione::optTone));
    }

    void differenzeEValoriPresi() {
        ConFile b;
        QVERIFY(b.avvia());
        // The window differs from the file in this too: the file keeps the code of a new record,
        // 0000. The flag is cleared so that only the comparison or the taking could set it later.
        b.dati().setTesto(Testo::txtCodice, "1234");
        b.dati().setModificato(false);
        const Valori primaDelConfronto = b.dati().valori();
        const QString file = b.salva("altro.krl", [](DatiProgrammazione& d) {
            d.setTesto(Testo::txtNote, "riga 1\r\nriga 2");
            d.seleziona(Opzione::optPulse);
            d.setSpunta(Spunta::chkSL, 7, Spuntato);
        });
        app::FinestraConfronto* f = b.confronta(file);
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QVERIFY(b.domande.messaggi.isEmpty());
        // Comparing changes nothing in the window.
        QCOMPARE(b.dati().valori(), primaDelConfronto);
        QVERIFY(!b.dati().modificato());

        auto* lista = f->findChild<QTreeWidget*>("lstDifferenze");
        QCOMPARE(lista->headerItem()->text(2), QStringLiteral("Nel file altro.krl"));
        const QList<QStringList> r = righe(lista);
        QCOMPARE(r.size(), 4);
        // The line break is shown as the visible characters \r\n, which keeps a note of two lines
        // on one row of the list.
        QCOMPARE(r[0], QStringList({nomeUmano(Testo::txtNote), "(vuoto)", "riga 1\\r\\nriga 2"}));
        QCOMPARE(r[1], QStringList({nomeUmano(Testo::txtCodice), "1234", "0000"}));
        // The two radio buttons make one choice and give one row with the names of both options,
        // not a row for each button.
        QCOMPARE(r[2], QStringList({nomeUmanoScelta(scelta(Opzione::optTone)), "Multifrequenza",
                                    "Decadica"}));
        QCOMPARE(r[3], QStringList({nomeUmano(Spunta::chkSL, 7), "no", "s\u00ec"}));
        // Each row's distinguishing end fits its column, and the window fits the screen.
        for (int g = 0; g < lista->topLevelItemCount(); ++g)
            for (int c = 0; c < lista->topLevelItem(g)->childCount(); ++c)
                QVERIFY(lista->fontMetrics().horizontalAdvance(
                            lista->topLevelItem(g)->child(c)->text(0)) < lista->columnWidth(0));
        QVERIFY(f->screen()->availableGeometry().contains(f->frameGeometry()));
        QCOMPARE(f->findChild<QLabel*>("lblEsito")->text(),
                 QStringLiteral("4 parametri differiscono tra la finestra e il file altro.krl."));

        QPointer<app::FinestraConfronto> aperta(f);
        // The button closes the window as well as taking the values. The QPointer made before the
        // click tells when it has been deleted.
        f->findChild<QPushButton*>("cmdPrendi")->click();
        QTRY_VERIFY(aperta.isNull());
        // The expected values are read again from the file. Comparing the whole set, not only the
        // four rows, shows that the window now equals the file and that the code 1234 was replaced
        // too.
        DatiProgrammazione atteso;
        QCOMPARE(files::Carica_Dati(atteso, file), files::Esito::Ok);
        QCOMPARE(b.dati().valori(), atteso.valori());
        QVERIFY(b.dati().modificato());
        // The controls follow, as after any write by the program.
        QVERIFY(b.controllo<QRadioButton>("optPulse")->isChecked());
        QVERIFY(b.controllo<QCheckBox>("chkSL(7)")->isChecked());
        QCOMPARE(b.campo("txtCodice")->text(), QStringLiteral("0000"));
        // The window's file is still its own.
        QVERIFY(b.f().fileSenzaNome());
    }

    void nessunaDifferenza() {
        ConFile b;
        QVERIFY(b.avvia());
        // The lambda changes nothing, so the file holds a new record, equal to that of a window
        // just started.
        app::FinestraConfronto* f = b.confronta(b.salva("uguale.krl", [](DatiProgrammazione&) {}));
        QVERIFY(f);
        QCOMPARE(f->findChild<QLabel*>("lblEsito")->text(),
                 QStringLiteral("Nessuna differenza tra la finestra e il file uguale.krl."));
        QVERIFY(!f->findChild<QTreeWidget*>("lstDifferenze")->isVisible());
        QVERIFY(!f->findChild<QPushButton*>("cmdPrendi")->isEnabled());
        f->findChild<QPushButton*>("cmdChiudi")->click();
        QVERIFY(!b.dati().modificato());
    }

    void fileRifiutatoONessunaScelta_data() {
        QTest::addColumn<bool>("scelto");
        QTest::newRow("rejected file") << true;
        QTest::newRow("dialog cancelled") << false;
    }
    // Both rows must end with no comparison window and the record unchanged. They differ only in
    // the messages: a refused file is explained, a cancelled dialog stays silent.
    void fileRifiutatoONessunaScelta() {
        QFETCH(bool, scelto);
        ConFile b;
        QVERIFY(b.avvia());
        const QString rotto = b.cartella.filePath("rotto.krl");
        QFile f(rotto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("non una programmazione");
        f.close();
        const Valori prima = b.dati().valori();
        // When no file is chosen the command gets nullopt; the broken file is written in both
        // cases but offered only in the first.
        QVERIFY(!b.confronta(scelto ? std::optional<QString>(rotto) : std::nullopt));
        QCOMPARE(b.dati().valori(), prima);
        if (scelto) {
            QCOMPARE(b.domande.messaggi.size(), 1);
            // The expected text is built by the same function the program has for file errors, so
            // the test checks which error is reported and leaves the wording to that function.
            const Messaggio atteso =
                app::messaggioErroreFile(files::Esito::FormatoNonValido, "rotto.krl");
            QCOMPARE(b.domande.messaggi[0].testo, atteso.testo);
            QCOMPARE(b.domande.messaggi[0].titolo, atteso.titolo);
        } else {
            QVERIFY(b.domande.messaggi.isEmpty());
        }
    }
};

QTEST_MAIN(TestConfrontoFile)
#include "test_confronto_file.moc"
