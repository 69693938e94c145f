// The parameter controls: the keystroke filters with real key events and pasted text, the
// corrections on leaving a field, the dependent controls and the binding to the record.

#include "BancoProva.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace editor;

namespace {

// Empties a field through the record and forgets the change, so that the test sees only what
// the keys do.
void svuota(BancoProva& b, const QString& nome) {
    // The name, index included as in "txtNumero(0)", is resolved into the text group and the index
    // by which the record addresses the value. The flag is cleared last, so that this write
    // doesn't count as a change in the checks that follow.
    const auto c = trovaControllo(nome);
    b.dati().setTesto(Testo(c->id), c->indice, QString());
    b.dati().setModificato(false);
}

// A click on the button's box or circle, at its left end.
void clicca(QWidget* w) {
    // Qt takes a click on a check box or radio button only over its indicator and label. The
    // centre of a wide button with a short text could fall on empty space and do nothing.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
}

} // namespace

// One bench, and so one window, serves the whole class. Whatever a test leaves in the record or on
// the screen reaches the next one unless init() puts it back, and the list of messages keeps
// growing from test to test.
class TestCampi : public QObject {
    Q_OBJECT
    BancoProva b;

private slots:
    // If the window can't be started, Qt Test runs none of the tests below, which would have no
    // window to work on.
    void initTestCase() { QVERIFY(b.avvia()); }
    // Runs before every test and before every data row. The record goes back to its cleared state
    // first, then the first page is shown, because some tests leave another page open and the
    // focus checks depend on which page is visible.
    void init() {
        b.dati().Cancella_Dati();
        b.f().SelezionaTab(0);
    }

    // Columns: the control's name, the keys typed into the emptied field, and the text that must
    // remain. The rows go through the kinds of filter (digits and P, digits, one digit,
    // hexadecimal, free) and then the length limits.
    void filtroDeiTasti_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("testo");
        QTest::newRow("cifre e P: p diventa P")
            << QStringLiteral("txtNumero(0)") << QStringLiteral("1p2P") << QStringLiteral("1P2P");
        QTest::newRow("cifre e P: lettere rifiutate")
            << QStringLiteral("txtCentrale(3)") << QStringLiteral("a5b") << QStringLiteral("5");
        // This field takes digits but no P, unlike txtNumero, so both cases of the letter are
        // dropped. The empty result also makes the test check that the modified flag stays clear.
        QTest::newRow("cifre: P e p rifiutate")
            << QStringLiteral("txtNumeroRemoto(0)") << QStringLiteral("Pp") << QStringLiteral("");
        // The letter, the hyphen and the trailing space are each refused on their own, and typing
        // goes on after them: 9, 8 and 7 remain.
        QTest::newRow("cifre") << QStringLiteral("txtCodiceBlocco") << QStringLiteral("9x8-7 ")
                               << QStringLiteral("987");
        QTest::newRow("una cifra: 0 rifiutato")
            << QStringLiteral("txtNumeroChiamate") << QStringLiteral("0") << QStringLiteral("");
        QTest::newRow("una cifra") << QStringLiteral("txtNumeroChiamateTest") << QStringLiteral("7")
                                   << QStringLiteral("7");
        // The 3 fills the field, so the 4 finds no room. It doesn't replace the digit already
        // there.
        QTest::newRow("una cifra: lunghezza 1")
            << QStringLiteral("txtAssenzaLinea") << QStringLiteral("34") << QStringLiteral("3");
        QTest::newRow("esadecimale: a-f maiuscole")
            << QStringLiteral("txtAllarme(0)") << QStringLiteral("a1f") << QStringLiteral("A1F");
        QTest::newRow("esadecimale: g rifiutata")
            << QStringLiteral("txtRipristino(10)") << QStringLiteral("gB") << QStringLiteral("B");
        QTest::newRow("libero") << QStringLiteral("txtNome") << QStringLiteral("p! ~")
                                << QStringLiteral("p! ~");
        // A free field refuses no character here for its kind, only for want of room: the 6 and
        // the 7 come after five characters.
        QTest::newRow("libero: lunghezza 5")
            << QStringLiteral("txtCap") << QStringLiteral("1234567") << QStringLiteral("12345");
        QTest::newRow("cifre: lunghezza 4")
            << QStringLiteral("txtCodice") << QStringLiteral("123456") << QStringLiteral("1234");
    }
    // The field is emptied first because some start with a value: txtCodice holds four characters
    // and would refuse every key if it were already full. Text and record are then compared
    // separately, since a filter that worked only on the display would leave the wrong value to be
    // saved.
    void filtroDeiTasti() {
        QFETCH(QString, campo);
        QFETCH(QString, tasti);
        QFETCH(QString, testo);
        svuota(b, campo);
        b.scrivi(campo, tasti);
        QCOMPARE(b.campo(campo)->text(), testo);
        const auto c = trovaControllo(campo);
        QCOMPARE(b.dati().testo(Testo(c->id), c->indice), testo);
        // A refused character changes nothing and sets nothing.
        QCOMPARE(b.dati().modificato(), !testo.isEmpty());
    }

    // With the whole text selected, an accepted key would replace it. A refused one must leave the
    // text, the selection and the modified flag as they were.
    void carattereRifiutatoNonToccaLaSelezione() {
        b.scrivi(QStringLiteral("txtCodiceBlocco"), QString());
        QLineEdit* e = b.campo(QStringLiteral("txtCodiceBlocco"));
        e->selectAll();
        // Cleared after the preparation, so that only the key X could set it.
        b.dati().setModificato(false);
        QTest::keyClick(e, Qt::Key_X);
        QCOMPARE(e->text(), QStringLiteral("907264"));
        QVERIFY(e->hasSelectedText());
        QVERIFY(!b.dati().modificato());
        // Backspace is an edit the filter lets through. That one key empties the record shows that
        // the selection was still complete after the refused X.
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(b.dati().testo(Testo::txtCodiceBlocco), QString());
    }

    // The 79 characters come through the record, and only the two at the limit are typed: x makes
    // 80 and is kept, y would make 81 and is refused.
    void sms80CaratteriSi81No() {
        const QString ottanta(80, QLatin1Char('x'));
        b.dati().setTesto(Testo::txtSMS, 4, ottanta.left(79));
        b.vaiA(QStringLiteral("txtSMS(4)"));
        QLineEdit* e = b.campo(QStringLiteral("txtSMS(4)"));
        // Moves the caret to the end and drops any selection. With the text still selected, the
        // key would replace all 79 characters instead of adding one.
        e->end(false);
        QTest::keyClick(e, Qt::Key_X);
        QCOMPARE(b.dati().testo(Testo::txtSMS, 4), ottanta);
        // The eightieth character was a real change and set the flag. It's cleared here so that
        // the last check concerns the refused key alone.
        b.dati().setModificato(false);
        QTest::keyClick(e, Qt::Key_Y);
        QCOMPARE(e->text(), ottanta);
        QVERIFY(!b.dati().modificato());
    }

    // Columns: the field, what it holds before, the clipboard text, and what it must hold after a
    // paste at the end.
    void testoIncollato_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("prima");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("dopo");
        // The order matters: filtering "1a2b3c4d5" gives 12345, then the cut to four gives 1234.
        // Cutting first would keep "1a2b" and leave only 12.
        QTest::newRow("filtrato, poi tagliato")
            << QStringLiteral("txtCodice") << QStringLiteral("") << QStringLiteral("1a2b3c4d5")
            << QStringLiteral("1234");
        QTest::newRow("p diventa P") << QStringLiteral("txtNumero(1)") << QStringLiteral("")
                                     << QStringLiteral("p1-2") << QStringLiteral("P12");
        // Two of the four places are taken. "x789" is filtered to 789, and only 7 and 8 fit after
        // the 12.
        QTest::newRow("nel mezzo, nello spazio rimasto")
            << QStringLiteral("txtCodice") << QStringLiteral("12") << QStringLiteral("x789")
            << QStringLiteral("1278");
        // A paste with no acceptable character leaves the 5 in place; it doesn't empty the field.
        QTest::newRow("niente di buono") << QStringLiteral("txtTestGsm") << QStringLiteral("5")
                                         << QStringLiteral("abc") << QStringLiteral("5");
        QTest::newRow("esadecimale") << QStringLiteral("txtAllarme(11)") << QStringLiteral("")
                                     << QStringLiteral("fz0e") << QStringLiteral("F0E");
        QTest::newRow("libero, tagliato")
            << QStringLiteral("txtCap") << QStringLiteral("") << QStringLiteral("20100 Milano")
            << QStringLiteral("20100");
        // The emoji is one character but two UTF-16 units, and the field counts units. After
        // "201x" one of the five places is left, which could hold only half of it, so it is left
        // out whole.
        QTest::newRow("tagliato prima di un carattere intero")
            << QStringLiteral("txtCap") << QStringLiteral("201") << QStringLiteral("x\U0001F600")
            << QStringLiteral("201x");
        // One place is free and the emoji needs two, so nothing is added. Half a surrogate pair
        // would be invalid text.
        QTest::newRow("un carattere intero che non entra")
            << QStringLiteral("txtCap") << QStringLiteral("2010") << QStringLiteral("\U0001F600")
            << QStringLiteral("2010");
    }
    // The starting text goes in through the record, without the typing filter. The paste is made
    // with real keys, Ctrl+V, so that it takes the same way as the user's.
    void testoIncollato() {
        QFETCH(QString, campo);
        QFETCH(QString, prima);
        QFETCH(QString, incollato);
        QFETCH(QString, dopo);
        const auto c = trovaControllo(campo);
        b.dati().setTesto(Testo(c->id), c->indice, prima);
        b.vaiA(campo);
        QLineEdit* e = b.campo(campo);
        // With no selection and the caret at the end, the paste adds to the old text. Otherwise it
        // could replace it, and the rows that start with some text would test nothing about the
        // room left.
        e->end(false);
        QGuiApplication::clipboard()->setText(incollato);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(e->text(), dopo);
        QCOMPARE(b.dati().testo(Testo(c->id), c->indice), dopo);
    }

    // A customer's field refuses a paste holding a character no text can keep: the field and
    // the record keep what they held, and the window names the field. Accents stay.
    void testoNonAmmessoIncollato_data() {
        // The third column is the field name the message must quote. A null name marks the row
        // whose paste must be accepted.
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("nome");
        // The NUL is built from a QChar because a plain char literal converted to QString would
        // stop at it, and the clipboard would hold only "Ros".
        QTest::newRow("NUL nel nome")
            << QStringLiteral("txtNome") << "Ros" + QString(QChar(0)) + "si"
            << QStringLiteral("Dati utente \u203a Cognome e Nome");
        // D800 is the first half of a surrogate pair with no second half after it, so it stands
        // for no character.
        QTest::newRow("surrogato nel fax") << QStringLiteral("txtFax") << QStringLiteral("06\xD800")
                                           << QStringLiteral("Dati utente \u203a Numero Fax");
        QTest::newRow("NUL nelle note") << QStringLiteral("txtNote") << "a" + QString(QChar(0))
                                        << QStringLiteral("Dati utente \u203a Note");
        // The emoji here is a complete pair, so the check must look at pairs and not refuse every
        // surrogate it meets.
        QTest::newRow("accenti") << QStringLiteral("txtNome")
                                 << QStringLiteral("Niccol\u00f2 \u20ac \U0001F600") << QString();
    }
    // One test serves both kinds of field: the cast to QLineEdit gives null for the notes, which
    // are a QPlainTextEdit, and that null picks the other way of reading the text and moving the
    // caret.
    void testoNonAmmessoIncollato() {
        QFETCH(QString, campo);
        QFETCH(QString, incollato);
        QFETCH(QString, nome);
        const Testo t = Testo(trovaControllo(campo)->id);
        // A known text lets the test tell a refused paste from one that replaced the field or
        // inserted only the good part.
        b.dati().setTesto(t, QStringLiteral("Prima"));
        b.dati().setModificato(false);
        b.vaiA(campo);
        QWidget* w = b.controllo(campo);
        auto* riga = qobject_cast<QLineEdit*>(w);
        const auto mostrato = [&] {
            return riga ? riga->text() : qobject_cast<QPlainTextEdit*>(w)->toPlainText();
        };
        if (riga)
            riga->end(false);
        else
            qobject_cast<QPlainTextEdit*>(w)->moveCursor(QTextCursor::End);
        // The bench is shared, so messages from earlier rows are still in the list. Only the
        // difference from this count belongs to the paste.
        const qsizetype messaggi = b.domande.messaggi.size();
        QGuiApplication::clipboard()->setText(incollato);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        if (nome.isEmpty()) {
            QCOMPARE(b.dati().testo(t), QStringLiteral("Prima") + incollato);
            QCOMPARE(mostrato(), b.dati().testo(t));
            // The message may be queued and not shown during the key press. Events are processed
            // before counting, or a late one would go unnoticed.
            QCoreApplication::processEvents();
            QCOMPARE(b.domande.messaggi.size(), messaggi);
            return;
        }
        // The paste is refused as a whole: for "Ros", NUL, "si" not even the good letters get in,
        // and the flag stays clear.
        QCOMPARE(b.dati().testo(t), QStringLiteral("Prima"));
        QCOMPARE(mostrato(), QStringLiteral("Prima"));
        QVERIFY(!b.dati().modificato());
        // Waits for the message, which may arrive after the key event has been handled. Exactly
        // one is expected for the paste.
        QTRY_COMPARE(b.domande.messaggi.size(), messaggi + 1);
        const Messaggio& m = b.domande.messaggi.last();
        QVERIFY2(m.testo.contains("\"" + nome + "\""), qPrintable(m.testo));
        QCOMPARE(m.titolo, QStringLiteral("Koraline - Avviso"));
        QCOMPARE(m.icona, Icona::Critica);
    }

    // An input method commits text at once (accented or composed characters, a whole word):
    // it obeys the maximum of 300 as typed text does, a line break counting two.
    void noteDaMetodoDiInput_data() {
        // The first column is a number of characters to fill the notes with, so that each row can
        // start close to the maximum of 300.
        QTest::addColumn<int>("prima");      // characters already in the field
        QTest::addColumn<QString>("testo");  // committed at the end
        QTest::addColumn<int>("sostituiti"); // characters before the caret it replaces
        QTest::addColumn<QString>("aggiunto");
        // 290 and 3 make 293, well within the maximum.
        QTest::newRow("entra tutto") << 290 << QStringLiteral("\u00e0\u00e8\u00ec") << 0
                                     << QStringLiteral("\u00e0\u00e8\u00ec");
        // 298 leaves two places: a and b fill them, c is cut.
        QTest::newRow("tagliato") << 298 << QStringLiteral("abc") << 0 << QStringLiteral("ab");
        // The a makes 299, and the line break would need two more, 301. The text is cut there, so
        // the b isn't added either, though it alone would fit.
        QTest::newRow("a capo conta due")
            << 298 << QStringLiteral("a\nb") << 0 << QStringLiteral("a");
        // The field is full, but the two replaced characters leave first: 298 remain, and x and y
        // fill the two places again.
        QTest::newRow("sostituisce") << 300 << QStringLiteral("xyz") << 2 << QStringLiteral("xy");
        // The a makes 299. The emoji takes two UTF-16 units and only one place is left, so it is
        // dropped whole.
        QTest::newRow("carattere intero o niente")
            << 298 << QStringLiteral("a\U0001F600") << 0 << QStringLiteral("a");
    }
    void noteDaMetodoDiInput() {
        QFETCH(int, prima);
        QFETCH(QString, testo);
        QFETCH(int, sostituiti);
        QFETCH(QString, aggiunto);
        auto* note = b.controllo<QPlainTextEdit>(QStringLiteral("txtNote"));
        b.dati().setTesto(Testo::txtNote, QString(prima, QLatin1Char('n')));
        b.vaiA(QStringLiteral("txtNote"));
        // The replaced range is counted from the caret, so the caret must be at the end for it to
        // cover the last characters.
        note->moveCursor(QTextCursor::End);
        QInputMethodEvent commit;
        // The start is relative to the caret: with 2 to replace, the range begins at -2 and is 2
        // long. With 0 this is a plain insertion.
        commit.setCommitString(testo, -sostituiti, sostituiti);
        // sendEvent delivers at once and returns when the field has handled the commit, so the
        // record can be read on the next line.
        QApplication::sendEvent(note, &commit);
        QCOMPARE(b.dati().testo(Testo::txtNote),
                 QString(prima - sostituiti, QLatin1Char('n')) + aggiunto);
    }

    // The record stores each line break as CR LF, two characters of the 300.
    void noteSuPiuRighe() {
        // Goes through typing, the limit, pasting and a write by the program, in this order on the
        // same field. Each later part sets the whole text again and so doesn't depend on the one
        // before.
        auto* note = b.controllo<QPlainTextEdit>(QStringLiteral("txtNote"));
        QCOMPARE(note->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        b.vaiA(QStringLiteral("txtNote"));
        QTest::keyClicks(note, QStringLiteral("ab"));
        QTest::keyClick(note, Qt::Key_Return);
        QTest::keyClicks(note, QStringLiteral("c"));
        QCOMPARE(b.dati().testo(Testo::txtNote), QStringLiteral("ab\r\nc"));

        // 297 leaves three places in the record: a line break takes two and one letter the last.
        b.dati().setTesto(Testo::txtNote, QString(297, QLatin1Char('n')));
        QCOMPARE(note->toPlainText().size(), 297);
        note->moveCursor(QTextCursor::End);
        QTest::keyClick(note, Qt::Key_Return);
        QCOMPARE(b.dati().testo(Testo::txtNote).size(), 299);
        QTest::keyClick(note, Qt::Key_Return); // two more would be 301
        // After the refused break the count is still 299, so z makes 300 and w is refused. A
        // refusal for size doesn't lock the field while something smaller fits.
        QTest::keyClicks(note, QStringLiteral("zw"));
        QCOMPARE(b.dati().testo(Testo::txtNote),
                 QString(297, QLatin1Char('n')) + QStringLiteral("\r\nz"));

        // The paste grows from 295: "1" gives 296, the break 298, "2" 299, and the second break
        // would give 301. The text ends there, so the 3 is lost although one place is free.
        b.dati().setTesto(Testo::txtNote, QString(295, QLatin1Char('n')));
        note->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3"));
        QTest::keyClick(note, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b.dati().testo(Testo::txtNote),
                 QString(295, QLatin1Char('n')) + QStringLiteral("1\r\n2"));

        // The field shows the break as one LF, but showing it must not write the shorter form
        // back: the record still holds CR LF.
        b.dati().setTesto(Testo::txtNote, QStringLiteral("x\r\ny"));
        QCOMPARE(note->toPlainText(), QStringLiteral("x\ny"));
        QCOMPARE(b.dati().testo(Testo::txtNote), QStringLiteral("x\r\ny"));
    }

    // Columns: the field, the text typed, and the text after leaving it. The codes are padded to
    // four digits; the numeric fields lose leading zeros and are brought down to their maximum
    // (15, 90 or 240).
    void correzioneLasciandoIlCampo_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("corretto");
        QTest::newRow("codice 7") << QStringLiteral("txtCodice") << QStringLiteral("7")
                                  << QStringLiteral("0007");
        QTest::newRow("codice vuoto")
            << QStringLiteral("txtCodice") << QStringLiteral("") << QStringLiteral("0000");
        QTest::newRow("codice intero")
            << QStringLiteral("txtCodice") << QStringLiteral("4321") << QStringLiteral("4321");
        QTest::newRow("codice PC 12")
            << QStringLiteral("txtCodicePC") << QStringLiteral("12") << QStringLiteral("0012");
        // Empty stays empty here, while txtTestGsm below turns it into 0. The two rows keep the
        // rules from being merged.
        QTest::newRow("squilli vuoto")
            << QStringLiteral("txtNumeroSquilli") << QStringLiteral("") << QStringLiteral("");
        QTest::newRow("squilli 16")
            << QStringLiteral("txtNumeroSquilli") << QStringLiteral("16") << QStringLiteral("15");
        QTest::newRow("squilli 05")
            << QStringLiteral("txtNumeroSquilli") << QStringLiteral("05") << QStringLiteral("5");
        QTest::newRow("attesa 91")
            << QStringLiteral("txtAttesaChiamata") << QStringLiteral("91") << QStringLiteral("90");
        QTest::newRow("test gsm vuoto")
            << QStringLiteral("txtTestGsm") << QStringLiteral("") << QStringLiteral("0");
        QTest::newRow("test gsm 007")
            << QStringLiteral("txtTestGsm") << QStringLiteral("007") << QStringLiteral("7");
        QTest::newRow("test gsm 999")
            << QStringLiteral("txtTestGsm") << QStringLiteral("999") << QStringLiteral("240");
        // The maximum itself is a valid value and must pass unchanged. A comparison that was off
        // by one would show here.
        QTest::newRow("test gsm 240")
            << QStringLiteral("txtTestGsm") << QStringLiteral("240") << QStringLiteral("240");
        QTest::newRow("test periodico 241")
            << QStringLiteral("txtTestPeriodico") << QStringLiteral("241") << QStringLiteral("240");
        // This field has no correction, so its leading zeros are part of the value and stay.
        QTest::newRow("senza correzione")
            << QStringLiteral("txtCodiceBlocco") << QStringLiteral("007") << QStringLiteral("007");
    }
    void correzioneLasciandoIlCampo() {
        QFETCH(QString, campo);
        QFETCH(QString, scritto);
        QFETCH(QString, corretto);
        svuota(b, campo);
        b.scrivi(campo, scritto);
        // Correcting during typing would get in the way: a 7 turned at once into 0007 would leave
        // no room for the other digits of the code.
        QCOMPARE(b.campo(campo)->text(), scritto); // not while typing
        // Tab moves the focus away, and the correction hangs on that. The check after it makes
        // sure the focus really left; otherwise a wrong text could be blamed on the correction.
        QTest::keyClick(b.campo(campo), Qt::Key_Tab);
        QVERIFY(!b.campo(campo)->hasFocus());
        QCOMPARE(b.campo(campo)->text(), corretto);
        const auto c = trovaControllo(campo);
        QCOMPARE(b.dati().testo(Testo(c->id), c->indice), corretto);
    }

    // Number 2 has no text and number 3 has one; each has one box ticked. Leaving the empty number
    // clears its box, leaving the filled one keeps its own, so the rule must look at the right
    // index.
    void numeroVuotoTogliLeAssociazioni() {
        b.dati().setSpunta(Spunta::chkS8, 2, Spuntato);
        b.dati().setSpunta(Spunta::chkF1, 3, Spuntato);
        b.dati().setTesto(Testo::txtNumero, 3, QStringLiteral("0212"));
        // Moving the focus is what applies the rule: going to number 3 leaves number 2, going to
        // number 4 leaves number 3.
        b.vaiA(QStringLiteral("txtNumero(2)"));
        b.vaiA(QStringLiteral("txtNumero(3)"));
        b.vaiA(QStringLiteral("txtNumero(4)"));
        QVERIFY(!b.controllo<QCheckBox>(QStringLiteral("chkS8(2)"))->isChecked());
        QVERIFY(b.controllo<QCheckBox>(QStringLiteral("chkF1(3)"))->isChecked());
        QCOMPARE(b.dati().spunta(Spunta::chkS8, 2), NonSpuntato);
    }

    // Follows two pairs, a choice that switches other controls on or off, from the state after
    // init() through off and on again. Switching off must also drop the dependent value, or a
    // setting that can't be seen would stay in the record.
    void controlliDipendenti() {
        auto* attesa = b.campo(QStringLiteral("txtAttesaChiamata"));
        auto* etichetta = b.controllo<QLabel>(QStringLiteral("Label3(32)"));
        auto* sec = b.controllo<QLabel>(QStringLiteral("Label3(33)"));
        auto* credito = b.controllo<QCheckBox>(QStringLiteral("chkScarsoCredito"));
        QVERIFY(!credito->isEnabled());
        QVERIFY(attesa->isEnabled() && etichetta->isEnabled() && sec->isEnabled());

        // The page is shown before the clicks, so that they land on a visible button.
        b.f().SelezionaTab(6);
        clicca(b.controllo(QStringLiteral("optRispostaDisabilitata")));
        QVERIFY(b.dati().selezionata(Opzione::optRispostaDisabilitata));
        QCOMPARE(attesa->text(), QString());
        QVERIFY(!attesa->isEnabled() && !etichetta->isEnabled() && !sec->isEnabled());
        clicca(b.controllo(QStringLiteral("optRispostaAbilitata")));
        QVERIFY(attesa->isEnabled() && etichetta->isEnabled() && sec->isEnabled());
        // Enabling the field again doesn't bring the old text back: it was removed, not hidden.
        QCOMPARE(attesa->text(), QString());

        b.f().SelezionaTab(2);
        clicca(b.controllo(QStringLiteral("optScOn")));
        QVERIFY(credito->isEnabled());
        clicca(credito);
        QCOMPARE(b.dati().spunta(Spunta::chkScarsoCredito), Spuntato);
        // The box is ticked at this point, so switching off has something to undo, both on the
        // screen and in the record.
        clicca(b.controllo(QStringLiteral("optScOff")));
        QVERIFY(!credito->isChecked());
        QVERIFY(!credito->isEnabled());
        QCOMPARE(b.dati().spunta(Spunta::chkScarsoCredito), NonSpuntato);
    }

    // A program's write shows in the controls as it is, and does not come back as an edit.
    void legameSenzaEco() {
        // The spies count the record's change signals, so a control that wrote its value back as a
        // new change would raise the numbers.
        QSignalSpy testi(&b.dati(), &DatiProgrammazione::testoCambiato);
        QSignalSpy liste(&b.dati(), &DatiProgrammazione::indiceCambiato);
        // Neither value could be typed: the first field refuses letters, the second refuses 0.
        // Coming from the program they must show unfiltered and uncorrected.
        b.dati().setTesto(Testo::txtCodice, QStringLiteral("1a"));
        b.dati().setTesto(Testo::txtNumeroChiamate, QStringLiteral("0"));
        QCOMPARE(b.campo(QStringLiteral("txtCodice"))->text(), QStringLiteral("1a"));
        QCOMPARE(b.campo(QStringLiteral("txtNumeroChiamate"))->text(), QStringLiteral("0"));
        QCOMPARE(b.dati().testo(Testo::txtCodice), QStringLiteral("1a"));
        QCOMPARE(testi.size(), 2);

        b.dati().setIndice(Lista::cmbSegnalazione1, 1); // the other two follow, nested
        // One write gives three signals, one for each list: the first takes 1, the second moves to
        // 2, the third to 0, and no two are equal.
        QCOMPARE(liste.size(), 3);
        QCOMPARE(b.controllo<QComboBox>(QStringLiteral("cmbSegnalazione2"))->currentIndex(), 2);
        QCOMPARE(b.controllo<QComboBox>(QStringLiteral("cmbSegnalazione3"))->currentIndex(), 0);

        b.dati().seleziona(Opzione::optPulse);
        QVERIFY(b.controllo<QRadioButton>(QStringLiteral("optPulse"))->isChecked());
        QVERIFY(!b.controllo<QRadioButton>(QStringLiteral("optTone"))->isChecked());
        // The third state must reach the control as partially checked and remain in the record,
        // not become a plain tick.
        b.dati().setSpunta(Spunta::chkSL, 7, Grigio);
        QCOMPARE(b.controllo<QCheckBox>(QStringLiteral("chkSL(7)"))->checkState(),
                 Qt::PartiallyChecked);
        QCOMPARE(b.dati().spunta(Spunta::chkSL, 7), Grigio);
    }

    // Unlike the write by the program above, the change starts in the control, goes to the record,
    // is moved there by the rule and comes back to the list.
    void sceltaNellaListaDallUtente() {
        b.f().SelezionaTab(2);
        auto* seconda = b.controllo<QComboBox>(QStringLiteral("cmbSegnalazione2"));
        // The focus starts in the list, so that the last check shows the choice itself carrying it
        // on to the next field.
        seconda->setFocus();
        seconda->setCurrentIndex(0); // as the first list: the rule moves it
        QCOMPARE(b.dati().indice(Lista::cmbSegnalazione2), 1);
        QCOMPARE(seconda->currentIndex(), 1);
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtAssenzaLinea"));
    }

    // The same change of format is made twice. With its page shown, the focus goes to
    // txtTentativiDati; from another page it must stay in txtNome, or the user's next keys would
    // go into a field out of sight.
    void fuocoSoloDoveIlCampoLoPuoPrendere() {
        b.f().SelezionaTab(1);
        b.controllo<QComboBox>(QStringLiteral("cmbFormatoDati"))->setCurrentIndex(1);
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtTentativiDati"));
        b.f().SelezionaTab(0);
        b.dati().setIndice(Lista::cmbFormatoDati, 2); // page 1 is not shown
        QCOMPARE(b.f().focusWidget()->objectName(), QStringLiteral("txtNome"));
    }

    // The "..." button of a restore code opens the picker over the window, for its own field.
    void pulsanteCodiceApreIlSelettore() {
        b.dati().setIndice(Lista::cmbFormatoDati, 1); // Contact ID
        b.f().SelezionaTab(1);
        QString aperto;
        QWidget* sopra = nullptr;
        // Queued before the click because the picker is modal and the click returns only when it
        // closes. The timer fires inside the picker's own event loop and works it from there.
        QTimer::singleShot(0, [&] {
            QWidget* d = QApplication::activeModalWidget();
            // With no modal window the captured values stay empty, and the comparisons after the
            // click report the failure.
            if (!d)
                return;
            aperto = d->objectName();
            sopra = d->parentWidget();
            auto* l = d->findChild<QListWidget*>(QStringLiteral("lstCodici"));
            if (l && l->count() > 0) {
                l->setCurrentRow(0);
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("cmdOk")),
                                  Qt::LeftButton);
            }
            // Closes the picker if OK didn't, or if the list was empty. Left open, it would hold
            // the click and hang the whole test.
            if (d->isVisible())
                d->close();
        });
        QTest::mouseClick(b.controllo<QPushButton>(QStringLiteral("cmdRipristino(3)")),
                          Qt::LeftButton);
        QCOMPARE(aperto, QStringLiteral("CodiciEvento"));
        QCOMPARE(sopra, &b.f());
        // The code must land in the restore field with the button's index. The alarm field with
        // the same index stays empty, so the two sets of buttons aren't mixed up.
        QVERIFY(!b.dati().testo(Testo::txtRipristino, 3).isEmpty());
        QCOMPARE(b.dati().testo(Testo::txtAllarme, 3), QString());
    }

    // The other tests reach the controls by name, so a missing or misspelt name is looked for here
    // over the whole tables, and the failing text field is printed.
    void ogniControlloHaIlSuoNome() {
        for (int g = 0; g < kNumeroGruppiTesto; ++g)
            for (int i = 0; i < kTesti[g].elementi; ++i)
                QVERIFY2(b.controllo(nomeControllo(Testo(g), i)),
                         qPrintable(nomeControllo(Testo(g), i)));
        for (int o = 0; o < kNumeroOpzioni; ++o)
            QVERIFY(b.controllo<QRadioButton>(nomeControllo(Opzione(o))));
        for (int n = 0; n < kNumeriTelefono; ++n)
            for (int s = 0; s < kAssociazioniPerNumero; ++s)
                QVERIFY(b.controllo<QCheckBox>(nomeControllo(Spunta(s), n)));
        for (int i = 0; i < 12; ++i)
            QVERIFY(b.controllo(QStringLiteral("cmdAllarme(%1)").arg(i)));
        // There are 11 restore buttons, 0 to 10, against 12 alarm buttons. The check after the
        // loop makes sure that the twelfth doesn't exist.
        for (int i = 0; i < 11; ++i)
            QVERIFY(b.controllo(QStringLiteral("cmdRipristino(%1)").arg(i)));
        QVERIFY(!b.controllo(QStringLiteral("cmdRipristino(11)")));
        QVERIFY(!b.controllo(QStringLiteral("optVeloce"))->isVisibleTo(&b.f()));
        QCOMPARE(b.controllo<QComboBox>(QStringLiteral("cmbFormatoDati"))->count(), 6);
        const QFont f = b.campo(QStringLiteral("txtNome"))->font();
        QVERIFY(f.bold() && f.fixedPitch());
        // pointSizeF keeps the fraction; pointSize would give a whole number and hide a wrong
        // size.
        QCOMPARE(f.pointSizeF(), 9.75);
    }
};

// The macro supplies a main with the QApplication that widgets need. The .moc file is included
// after it because the class with Q_OBJECT is declared in this .cpp and not in a header.
QTEST_MAIN(TestCampi)
#include "test_campi.moc"
