// The program's questions as the user meets them: message boxes answered from the keyboard,
// with the arrow over them even when a busy command asks.

#include "Puntatore.h"
#include "QtDomande.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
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
};

QTEST_MAIN(TestDomande)
#include "test_domande.moc"
