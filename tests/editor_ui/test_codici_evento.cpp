/*
 * Drives the event code picker with simulated mouse and keys and checks what it leaves in the
 * DatiProgrammazione record. Since the picker runs modally, apriEAgisci queues the test's action
 * before opening it, and the action then works on the list and buttons from inside the dialog's
 * event loop. Tests of writing compare the whole record before and after, so a change to a
 * neighbouring field shows too. Tests of layout and list switching build CodiciEvento directly and
 * don't enter exec().
 */
#include "ApriCodiciEvento.h"
#include "CodiciEvento.h"
#include "Puntatore.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace editor;

namespace {

QListWidget* lista(QWidget* d) {
    return d->findChild<QListWidget*>(QStringLiteral("lstCodici"));
}
QPushButton* pulsante(QWidget* d, const char* nome) {
    return d->findChild<QPushButton*>(QLatin1String(nome));
}

// Matching the leading blank and the separator makes the search cover the whole code: 1 can't
// match the row of 130. Gives null when the shown list lacks the code.
QListWidgetItem* rigaDelCodice(QListWidget* l, const QString& codice) {
    const auto trovate =
        l->findItems(QLatin1Char(' ') + codice + QLatin1String("  -  "), Qt::MatchStartsWith);
    return trovate.isEmpty() ? nullptr : trovate.first();
}

// visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
// list. The row has to be in view, or its centre lies outside the clickable area.
void clicSu(QListWidget* l, QListWidgetItem* riga) {
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(riga).center());
}

// Opens the picker as the "..." button does and runs `azione` on it once it is active. Whatever
// the action does, the dialog is closed afterwards, so a failing test never hangs in exec().
// Gives whether a dialog was open.
bool apriEAgisci(DatiProgrammazione& dati, int destinazione,
                 const std::function<void(CodiciEvento*)>& azione) {
    bool aperto = false;
    // Queued before the dialog opens, because apriCodiciEvento doesn't return until it closes; the
    // timer fires in the dialog's own event loop. The lambda holds references to locals and must
    // run before this function returns.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<CodiciEvento*>(QApplication::activeModalWidget());
        if (!d)
            return;
        aperto = true;
        // As a window manager does: the dialog becomes active and the list takes the focus.
        d->activateWindow();
        // The action is skipped if activation times out, though aperto is already true: a true
        // result means that the dialog opened, not that the action ran.
        if (QTest::qWaitForWindowActive(d))
            azione(d);
        if (d->isVisible())
            d->reject();
    });
    apriCodiciEvento(nullptr, dati, destinazione);
    QCoreApplication::processEvents(); // lets the timer run when nothing opened
    return aperto;
}

} // namespace

class TestCodiciEvento : public QObject {
    Q_OBJECT
private slots:
    void scelta_data() {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("destinazione");
        QTest::addColumn<bool>("altriCodici");
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("come");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        // Destinations from 0 are alarm fields and those from 100 restore fields. Contact ID
        // stores the code alone; the other formats add a character for the event: destination 2
        // turns code 3 into 33, and 109 is restore field 9, the tenth event, so 6 becomes 61.
        QTest::newRow("Contact ID input 3") << 1 << 2 << false << "130"
                                            << "ok"
                                            << "txtAllarme(2)"
                                            << "130";
        QTest::newRow("Express input 3") << 4 << 2 << false << "3"
                                         << "keys"
                                         << "txtAllarme(2)"
                                         << "33";
        QTest::newRow("SuperFast line restore") << 2 << 109 << false << "6"
                                                << "double click"
                                                << "txtRipristino(9)"
                                                << "61";
        QTest::newRow("Surgard periodic test") << 5 << 11 << false << "A"
                                               << "ok"
                                               << "txtAllarme(11)"
                                               << "A0";
        QTest::newRow("Scantronic battery") << 3 << 8 << false << "8"
                                            << "double click"
                                            << "txtAllarme(8)"
                                            << "89";
        QTest::newRow("Scantronic cellular restore") << 3 << 110 << false << "F"
                                                     << "ok"
                                                     << "txtRipristino(10)"
                                                     << "F2";
        QTest::newRow("SuperFast first row by keys") << 2 << 0 << false << "0"
                                                     << "keys"
                                                     << "txtAllarme(0)"
                                                     << "01";
        QTest::newRow("Contact ID restore input 8") << 1 << 107 << false << "602"
                                                    << "keys"
                                                    << "txtRipristino(7)"
                                                    << "602";
        QTest::newRow("Contact ID other codes") << 1 << 10 << true << "552"
                                                << "double click"
                                                << "txtAllarme(10)"
                                                << "552";
    }
    void scelta() {
        QFETCH(int, formato);
        QFETCH(int, destinazione);
        QFETCH(bool, altriCodici);
        QFETCH(QString, codice);
        QFETCH(QString, come);
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        DatiProgrammazione dati;
        QVERIFY(dati.setIndice(Lista::cmbFormatoDati, formato));
        // Clearing the flag after the setup means that modificato() at the end reflects the pick
        // alone.
        dati.setModificato(false);
        Valori atteso = dati.valori();
        const auto controllo = trovaControllo(campo);
        QVERIFY(controllo);
        // The expected record is the starting one with this single text replaced, at the position
        // posizioneTesto gives. Comparing all of it catches a write to the wrong field.
        atteso.testi[posizioneTesto(Testo(controllo->id), controllo->indice)] = testo;

        const bool aperto = apriEAgisci(dati, destinazione, [&](CodiciEvento* d) {
            QListWidget* l = lista(d);
            if (altriCodici)
                QTest::mouseClick(pulsante(d, "cmdAltriCodici"), Qt::LeftButton);
            QListWidgetItem* riga = rigaDelCodice(l, codice);
            // A failed QVERIFY in here leaves only the lambda; apriEAgisci then closes the dialog
            // and scelta goes on to its own checks.
            QVERIFY(riga);
            if (come == QLatin1String("ok")) {
                clicSu(l, riga);
                QTest::mouseClick(pulsante(d, "cmdOk"), Qt::LeftButton);
            } else if (come == QLatin1String("double click")) {
                clicSu(l, riga); // the first click of the two
                QTest::mouseDClick(l->viewport(), Qt::LeftButton, {},
                                   l->visualItemRect(riga).center());
            } else {
                // The list opens with no current row, so the first Down lands on row 0 and a row
                // takes one press more than its number: four for row 3, one for the first row.
                for (int i = 0; i <= l->row(riga); ++i)
                    QTest::keyClick(l, Qt::Key_Down);
                QTest::keyClick(l, Qt::Key_Return);
            }
            // Checked inside the action, because apriEAgisci would close a dialog left open and
            // hide the difference.
            QVERIFY(!d->isVisible());
        });
        QVERIFY(aperto);
        QCOMPARE(dati.testo(Testo(controllo->id), controllo->indice), testo);
        QVERIFY(dati.valori() == atteso);
        QVERIFY(dati.modificato());
    }

    void nessunCambio_data() {
        QTest::addColumn<bool>("scegli");
        QTest::addColumn<QString>("come");
        // Confirming with nothing selected closes the dialog and writes nothing, and cancelling
        // drops a selection already made.
        QTest::newRow("OK without a row") << false << "ok";
        QTest::newRow("Enter without a row") << false << "enter";
        QTest::newRow("Annulla with a row") << true << "annulla";
        QTest::newRow("Esc with a row") << true << "esc";
    }
    void nessunCambio() {
        QFETCH(bool, scegli);
        QFETCH(QString, come);
        DatiProgrammazione dati;
        dati.setIndice(Lista::cmbFormatoDati, 1);
        // Destination 4 is this same field. Row 0 of the Contact ID list is code 100, so a
        // cancelled pick that was written after all would replace 137 and show up.
        dati.setTesto(Testo::txtAllarme, 4, QStringLiteral("137"));
        dati.setModificato(false);
        const Valori prima = dati.valori();
        const bool aperto = apriEAgisci(dati, 4, [&](CodiciEvento* d) {
            QListWidget* l = lista(d);
            if (scegli)
                clicSu(l, l->item(0));
            QCOMPARE(l->selectedItems().size(), scegli ? 1 : 0);
            if (come == QLatin1String("ok"))
                QTest::mouseClick(pulsante(d, "cmdOk"), Qt::LeftButton);
            else if (come == QLatin1String("enter"))
                QTest::keyClick(l, Qt::Key_Enter);
            else if (come == QLatin1String("annulla"))
                QTest::mouseClick(pulsante(d, "cmdAnnulla"), Qt::LeftButton);
            else
                QTest::keyClick(l, Qt::Key_Escape);
            QVERIFY(!d->isVisible());
        });
        QVERIFY(aperto);
        QVERIFY(dati.valori() == prima);
        QVERIFY(!dati.modificato());
    }

    // A new record has format 0, for which the picker doesn't open. Destination 103 is a real
    // field, txtRipristino(3), so it is the format and not the destination that keeps the picker
    // shut.
    void formatoNessunoNonApre() {
        DatiProgrammazione dati;
        QCOMPARE(dati.indice(Lista::cmbFormatoDati), 0);
        dati.setTesto(Testo::txtRipristino, 3, QStringLiteral("12"));
        const Valori prima = dati.valori();
        QVERIFY(!apriEAgisci(dati, 103, [](CodiciEvento*) {}));
        QVERIFY(dati.valori() == prima);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // Only Contact ID has a second list, so the switch button is enabled for it and disabled for
    // the formats with 16 rows.
    void apertura_data() {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("righe");
        QTest::addColumn<bool>("altriAbilitato");
        QTest::newRow("Contact ID") << 1 << 12 << true;
        QTest::newRow("SuperFast") << 2 << 16 << false;
        QTest::newRow("Scantronic") << 3 << 16 << false;
        QTest::newRow("Express") << 4 << 16 << false;
        QTest::newRow("Surgard") << 5 << 16 << false;
    }
    void apertura() {
        QFETCH(int, formato);
        QFETCH(int, righe);
        QFETCH(bool, altriAbilitato);
        DatiProgrammazione dati;
        dati.setIndice(Lista::cmbFormatoDati, formato);
        // The dialog is built but not shown, so the values checked here come from its constructor.
        CodiciEvento d(dati, 0);
        QListWidget* l = lista(&d);
        QCOMPARE(l->count(), righe);
        QVERIFY(l->selectedItems().isEmpty());
        QCOMPARE(l->currentRow(), -1);
        QPushButton* altri = pulsante(&d, "cmdAltriCodici");
        QCOMPARE(altri->isEnabled(), altriAbilitato);
        QCOMPARE(altri->text(), QStringLiteral("Altri codici"));
        QCOMPARE(pulsante(&d, "cmdOk")->text(), QStringLiteral("OK"));
        QCOMPARE(pulsante(&d, "cmdAnnulla")->text(), QStringLiteral("Annulla"));
    }

    void finestra() {
        DatiProgrammazione dati;
        dati.setIndice(Lista::cmbFormatoDati, 1);
        CodiciEvento d(dati, 0);
        QCOMPARE(d.objectName(), QStringLiteral("CodiciEvento"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Codici evento"));
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QFontInfo font(lista(&d)->font());
        QVERIFY(font.fixedPitch());
        QVERIFY(font.bold());
        QCOMPARE(font.pointSize(), 9);
        d.show();
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QPushButton* ok = pulsante(&d, "cmdOk");
        // Requires OK on the left, whatever button order the platform's style prefers.
        QVERIFY(ok->geometry().right() < pulsante(&d, "cmdAnnulla")->geometry().left());
        const QRect schermo = d.screen()->geometry();
        // Centred on the full screen geometry, not the area left free by panels, and by the outer
        // frame: on a width of 1920 a frame 400 wide starts at 760.
        QCOMPARE(d.frameGeometry().left(),
                 schermo.left() + (schermo.width() - d.frameGeometry().width()) / 2);
        QCOMPARE(d.frameGeometry().top(),
                 schermo.top() + (schermo.height() - d.frameGeometry().height()) / 2);
    }

    void altriCodiciDueVolte() {
        DatiProgrammazione dati;
        dati.setIndice(Lista::cmbFormatoDati, 1);
        CodiciEvento d(dati, 0);
        d.show();
        QListWidget* l = lista(&d);
        QPushButton* altri = pulsante(&d, "cmdAltriCodici");
        // Selects a row first, so that the empty selection after the switch is a result and not
        // the starting state.
        clicSu(l, l->item(3));
        QTest::mouseClick(altri, Qt::LeftButton);
        QCOMPARE(l->count(), 51);
        QCOMPARE(altri->text(), QStringLiteral("Codici principali"));
        QVERIFY(l->selectedItems().isEmpty());
        QCOMPARE(d.focusWidget(), pulsante(&d, "cmdOk"));
        // Row 40 exists only in the list of 51, so a selection carried over to the 12 rows would
        // point at nothing.
        clicSu(l, l->item(40));
        QTest::mouseClick(altri, Qt::LeftButton);
        QCOMPARE(l->count(), 12);
        QCOMPARE(l->item(0)->text(), QStringLiteral(" 100  -  Soccorso medico"));
        QCOMPARE(altri->text(), QStringLiteral("Altri codici"));
        QVERIFY(l->selectedItems().isEmpty());
        QCOMPARE(d.focusWidget(), pulsante(&d, "cmdOk"));
    }

    // The arrow while the installer chooses; once the picker has closed nothing is busy, so
    // no hourglass is left behind.
    void puntatore() {
        DatiProgrammazione dati;
        dati.setIndice(Lista::cmbFormatoDati, 3);
        // A shape the check below refuses, so the test fails if the action never stores one.
        Qt::CursorShape mentreAperto = Qt::BlankCursor;
        QVERIFY(apriEAgisci(dati, 0, [&](CodiciEvento* d) {
            mentreAperto = finestre::formaPuntatore();
            QTest::mouseClick(pulsante(d, "cmdAnnulla"), Qt::LeftButton);
        }));
        QCOMPARE(mentreAperto, Qt::ArrowCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestCodiciEvento)
#include "test_codici_evento.moc"
