// The program's questions as the user meets them: message boxes answered from the keyboard,
// with the arrow over them even when a busy command asks.

#include "Puntatore.h"
#include "QtDomande.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using editor::Icona;
using editor::Pulsanti;
using editor::Risposta;

class TestDomande : public QObject {
    Q_OBJECT
private slots:
    void tastiDiAccesso_data() {
        QTest::addColumn<Qt::Key>("tasto");
        QTest::addColumn<Risposta>("risposta");
        QTest::newRow("Sì") << Qt::Key_S << Risposta::Si;
        QTest::newRow("No") << Qt::Key_N << Risposta::No;
        QTest::newRow("Annulla") << Qt::Key_A << Risposta::Annulla;
    }
    void tastiDiAccesso() {
        QFETCH(Qt::Key, tasto);
        QFETCH(Risposta, risposta);
        app::QtDomande domande;
        QStringList testi;
        // A shape the check cannot accept, so the case fails if the timer's function never finds
        // the box.
        Qt::CursorShape puntatore = Qt::BlankCursor;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QAbstractButton* b : box->buttons())
                testi << b->text();
            // Read while the box is up, because the arrow is needed there and the busy pointer is
            // still in force around it.
            puntatore = finestre::formaPuntatore();
            box->activateWindow();
            // Keys go to the widget with the focus, and there is none until the window is active.
            if (QTest::qWaitForWindowActive(box))
                QTest::keyClick(QApplication::focusWidget(), tasto, Qt::AltModifier);
            // A button pressed by its key shows itself pressed for a moment first.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }))
                box->reject();
        });
        // Lives until the case ends, so the question is asked while the program shows itself busy.
        const finestre::Clessidra occupato;
        const Risposta data =
            domande.chiedi({QStringLiteral("Salvare le modifiche apportate ?"),
                            QStringLiteral("Avviso"), Icona::Critica, Pulsanti::SiNoAnnulla});
        // The order of the buttons in a message box depends on the platform's style, so the texts
        // are sorted before comparing.
        testi.sort();
        QCOMPARE(testi, (QStringList{"&Annulla", "&No", "&S\u00ec"}));
        QCOMPARE(puntatore, Qt::ArrowCursor);
        QCOMPARE(data, risposta);
    }

    // A box stands over the dialog the user is in (not over the main window the dialog
    // disables, which would take the keyboard once the box closes), and Enter presses the
    // default the question gives.
    void sopraIlDialogoConIlPredefinito() {
        QWidget principale;
        principale.show();
        QDialog dialogo(&principale);
        dialogo.show();
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
        principale.setEnabled(false);
        dialogo.setEnabled(true); // as the port dialog is, over the disabled main window
        app::QtDomande domande(&principale);
        QWidget* genitore = nullptr;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            genitore = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Return);
        });
        editor::Messaggio m{QStringLiteral("Sovrascrivere?"), QString(), Icona::Domanda,
                            Pulsanti::SiNo};
        m.predefinita = Risposta::No;
        QCOMPARE(domande.chiedi(m), Risposta::No);
        QCOMPARE(genitore, &dialogo);
    }

    // A choice from a list: the given row chosen first, another taken with the arrows and the
    // button's access key, or none with the declining button or Esc.
    void sceltaDaElenco_data() {
        QTest::addColumn<QList<int>>("tasti"); // pressed with Alt when a letter
        QTest::addColumn<std::optional<int>>("atteso");
        QTest::newRow("the given row") << QList<int>{Qt::Key_Return} << std::optional<int>(2);
        // From row 2 the two arrows lead to row 1 and then row 0, and Alt+R accepts it.
        QTest::newRow("another row")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_R} << std::optional<int>(0);
        QTest::newRow("declined") << QList<int>{Qt::Key_N} << std::optional<int>();
        QTest::newRow("Esc") << QList<int>{Qt::Key_Escape} << std::optional<int>();
    }
    void sceltaDaElenco() {
        QFETCH(QList<int>, tasti);
        QFETCH(std::optional<int>, atteso);
        app::QtDomande domande;
        editor::Scelta s;
        s.testo = QStringLiteral("In quale impianto registrare la lettura?");
        s.colonne = QStringList{QStringLiteral("Cliente"), QStringLiteral("Codice")};
        // The three rows have the same code, so it could not tell them apart. The answer is the
        // row's index, counted from 0.
        s.voci = {{"Rossi", "4711"}, {"Bianchi", "4711"}, {"Nuovo impianto", "4711"}};
        s.predefinita = 2;
        s.accetta = QStringLiteral("&Registra");
        s.rifiuta = QStringLiteral("&Non registrare");
        Qt::CursorShape puntatore = Qt::BlankCursor;
        QTimer::singleShot(0, [&] {
            QWidget* dialogo = QApplication::activeModalWidget();
            if (!dialogo)
                return;
            puntatore = finestre::formaPuntatore();
            dialogo->activateWindow();
            if (QTest::qWaitForWindowActive(dialogo))
                for (const int t : tasti)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key(t),
                                    t >= Qt::Key_A && t <= Qt::Key_Z ? Qt::AltModifier
                                                                     : Qt::NoModifier);
            if (!QTest::qWaitFor([dialogo] { return !dialogo->isVisible(); }))
                qobject_cast<QDialog*>(dialogo)->done(QDialog::Rejected);
        });
        const finestre::Clessidra occupato;
        // Row 0 and no choice are different answers, which is why an optional is compared and not
        // a plain number.
        QCOMPARE(domande.scegli(s), atteso);
        QCOMPARE(puntatore, Qt::ArrowCursor);
    }

    // A name typed without extension in the save dialog takes that of the chosen filter.
    void estensioneDelFiltro_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("scelto");
        QTest::addColumn<QString>("atteso");
        const QString rapporto =
            QStringLiteral("Rapporto PDF (*.pdf);;Rapporto HTML (*.html *.htm)");
        QTest::newRow("programmazione") << QStringLiteral("File di programmazione (.krl) (*.krl)")
                                        << 0 << QStringLiteral("impianto.krl");
        QTest::newRow("rapporto PDF") << rapporto << 0 << QStringLiteral("impianto.pdf");
        // This filter has two patterns, and the extension comes from the first, so the name ends
        // in .html and not .htm.
        QTest::newRow("rapporto HTML") << rapporto << 1 << QStringLiteral("impianto.html");
    }
    void estensioneDelFiltro() {
        QFETCH(QString, filtro);
        QFETCH(int, scelto);
        QFETCH(QString, atteso);
        QTemporaryDir cartella;
        QVERIFY(cartella.isValid());
        app::QtDomande domande;
        QTimer::singleShot(0, [&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialogo)
                return;
            // These are the object names inside Qt's own file dialog. A native dialog has no such
            // widgets, so this case needs the Qt one.
            auto* tipi = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (tipi && nome) {
                // One press for each step down the list, so none for the first filter and one for
                // the HTML report.
                for (int i = 0; i < scelto; ++i) // as the user picks it
                    QTest::keyClick(tipi, Qt::Key_Down);
                nome->setText(QStringLiteral("impianto"));
                QTest::keyClick(nome, Qt::Key_Return);
            }
            // Still open if the widgets were missing or the name was refused. It is closed so that
            // fileDaSalvare can return.
            if (dialogo->isVisible())
                dialogo->reject();
        });
        const std::optional<QString> file = domande.fileDaSalvare({filtro, cartella.path()});
        // No file becomes an empty string, which never equals the full path expected, so a
        // cancelled dialog fails the case.
        QCOMPARE(file.value_or(QString()), cartella.filePath(atteso));
    }
};

QTEST_MAIN(TestDomande)
#include "test_domande.moc"
