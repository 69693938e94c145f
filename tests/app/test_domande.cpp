// The program's questions as the user meets them: message boxes answered from the keyboard,
// with the arrow over them even when a busy command asks.

#include "Puntatore.h"
#include "QtDomande.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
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
        Qt::CursorShape puntatore = Qt::BlankCursor;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QAbstractButton* b : box->buttons())
                testi << b->text();
            puntatore = finestre::formaPuntatore();
            box->activateWindow();
            if (QTest::qWaitForWindowActive(box))
                QTest::keyClick(QApplication::focusWidget(), tasto, Qt::AltModifier);
            // A button pressed by its key shows itself pressed for a moment first.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }))
                box->reject();
        });
        const finestre::Clessidra occupato;
        const Risposta data =
            domande.chiedi({QStringLiteral("Salvare le modifiche apportate ?"),
                            QStringLiteral("Avviso"), Icona::Critica, Pulsanti::SiNoAnnulla});
        testi.sort();
        QCOMPARE(testi, (QStringList{"&Annulla", "&No", "&S\u00ec"}));
        QCOMPARE(puntatore, Qt::ArrowCursor);
        QCOMPARE(data, risposta);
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
            auto* tipi = dialogo->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (tipi && nome) {
                for (int i = 0; i < scelto; ++i) // as the user picks it
                    QTest::keyClick(tipi, Qt::Key_Down);
                nome->setText(QStringLiteral("impianto"));
                QTest::keyClick(nome, Qt::Key_Return);
            }
            if (dialogo->isVisible())
                dialogo->reject();
        });
        const std::optional<QString> file = domande.fileDaSalvare({filtro, cartella.path()});
        QCOMPARE(file.value_or(QString()), cartella.filePath(atteso));
    }
};

QTEST_MAIN(TestDomande)
#include "test_domande.moc"
