/*
 * Exercises the DatiProgrammazione record with no window: the tests drive it through its setters,
 * Cancella_Dati(), correggi() and assegna(), then read back values, the modified flag and the
 * emitted signals. Each test builds its own record, so none depends on another having run. Slots
 * ending in _data supply the rows for the slot of the same name. The recurring theme is that one
 * write may move other values: a button can clear a field, and one signalling list can rearrange
 * the other two.
 */
#include "DatiProgrammazione.h"

#include <QSignalSpy>
#include <QTest>

using namespace editor;

namespace {

// Gathers the three signalling lists in order, so that one comparison covers the rule tying them
// together: they hold 0, 1 and 2, each once.
QList<int> sequenza(const DatiProgrammazione& d) {
    return {d.indice(Lista::cmbSegnalazione1), d.indice(Lista::cmbSegnalazione2),
            d.indice(Lista::cmbSegnalazione3)};
}

// Every parameter away from its initial value, within the entry rules.
void cambiaTutto(DatiProgrammazione& d) {
    // A single character fits even txtNumeroChiamate, which keeps just one, so no text is cut
    // here.
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            d.setTesto(Testo(g), i, QStringLiteral("9"));
    // Flipping the answer button to disabled empties txtAttesaChiamata, which the loop above had
    // set to "9". The field still ends away from its initial "40".
    for (Opzione o : kOpzioniIniziali)
        d.seleziona(altraOpzione(o));
    // Has to follow the buttons: they start from optScOff, and the loop has just selected optScOn,
    // which enables this check.
    d.setSpunta(Spunta::chkScarsoCredito, Spuntato);
    for (int n = 0; n < kNumeriTelefono; ++n)
        for (int s = 0; s < kAssociazioniPerNumero; ++s)
            d.setSpunta(Spunta(s), n, Spuntato);
    // 5 is the highest entry this list accepts; 6 is refused.
    d.setIndice(Lista::cmbFormatoDati, 5);
    // One call moves all three signalling lists: 0, 1, 2 becomes 2, 0, 1, with no value left in
    // its old place.
    d.setIndice(Lista::cmbSegnalazione1, 2);
}

} // namespace

class TestDatiProgrammazione : public QObject {
    Q_OBJECT
private slots:
    void valoriDiUnaNuovaProgrammazione() {
        DatiProgrammazione d;
        QVERIFY(!d.modificato());
        QCOMPARE(d.testo(Testo::txtCodice), QStringLiteral("0000"));
        QCOMPARE(d.testo(Testo::txtCodicePC), QStringLiteral("7395"));
        QCOMPARE(d.testo(Testo::txtCodiceBlocco), QStringLiteral("907264"));
        QCOMPARE(d.testo(Testo::txtAttesaChiamata), QStringLiteral("40"));
        QCOMPARE(d.testo(Testo::txtNumeroSquilli), QStringLiteral("15"));
        QCOMPARE(d.testo(Testo::txtAllarme, 11), QString());
        QCOMPARE(sequenza(d), (QList<int>{0, 1, 2}));
        QVERIFY(d.selezionata(Opzione::optScOff));
        QVERIFY(!d.creditoAbilitato());
        QVERIFY(d.attesaAbilitata());
        QVERIFY(d.selezionata(Opzione::optTestSuCellulareNo));
        QVERIFY(d.selezionata(Opzione::optVeloce));
        // Covers the parameters not named above, by comparing the whole set.
        QCOMPARE(d.valori(), valoriIniziali());
    }

    void cancellaDatiRiportaTuttoAiValoriIniziali() {
        DatiProgrammazione d;
        cambiaTutto(d);
        QVERIFY(d.modificato());
        // Guards the test itself: had cambiaTutto() changed nothing, the comparison after the
        // reset would prove nothing.
        QVERIFY(d.valori() != valoriIniziali());
        d.Cancella_Dati();
        QCOMPARE(d.valori(), valoriIniziali());
        QVERIFY(!d.modificato());
    }

    void cancellaDatiConLeUltimeDueListeScambiate() {
        DatiProgrammazione d;
        d.setIndice(Lista::cmbSegnalazione2, 2); // the rule keeps the first list at 0
        QCOMPARE(sequenza(d), (QList<int>{0, 2, 1}));
        // The first list already holds 0, so writing that one alone would be no change and would
        // leave 2, 1 behind it. The reset has to restore the other two as well.
        d.Cancella_Dati();
        QCOMPARE(sequenza(d), (QList<int>{0, 1, 2}));
    }

    void modificatoSoloQuandoIlValoreCambia() {
        DatiProgrammazione d;
        QSignalSpy testi(&d, &DatiProgrammazione::testoCambiato);
        // These four writes repeat what a new record already holds, one for each kind of control.
        // They must neither raise the flag nor, for the text, emit a signal.
        d.setTesto(Testo::txtCodice, QStringLiteral("0000"));
        d.seleziona(Opzione::optTone);
        d.setSpunta(Spunta::chkF1, 3, NonSpuntato);
        d.setIndice(Lista::cmbFormatoDati, 0);
        QVERIFY(!d.modificato());
        QCOMPARE(testi.count(), 0);
        d.setSpunta(Spunta::chkF1, 3, Spuntato);
        QVERIFY(d.modificato());
    }

    void testoTagliatoAlMassimo() {
        DatiProgrammazione d;
        // Too long a text is shortened, not refused: 25 digits become 18, and below "12" becomes
        // "1" and 81 characters become 80.
        d.setTesto(Testo::txtNumero, 2, QString(25, QLatin1Char('1')));
        QCOMPARE(d.testo(Testo::txtNumero, 2).size(), 18);
        d.setTesto(Testo::txtNumeroChiamate, QStringLiteral("12"));
        QCOMPARE(d.testo(Testo::txtNumeroChiamate), QStringLiteral("1"));
        d.setTesto(Testo::txtSMS, 0, QString(81, QLatin1Char('x')));
        QCOMPARE(d.testo(Testo::txtSMS, 0).size(), 80);
    }

    // The texts the archive keeps as text take no NUL and no half of a UTF-16 pair, from
    // whoever writes them; every other character stays, and the unit's own texts take a NUL.
    void testiAmmessi_data() {
        QTest::addColumn<Testo>("testo");
        QTest::addColumn<QString>("scritto");
        // What setTesto() returns: true when the text is taken, false when it is refused.
        QTest::addColumn<bool>("preso");
        // Built from a QChar because a plain C string would end at its first NUL, and the rows
        // would lose the character they are about.
        const QString nul(1, QChar(QChar::Null));
        QTest::newRow("NUL dentro") << Testo::txtNome << "Ros" + nul + "si" << false;
        QTest::newRow("NUL in fondo") << Testo::txtIndirizzo << "Via Roma 1" + nul + nul << false;
        QTest::newRow("NUL nel codice") << Testo::txtCodice << "12" + nul << false;
        QTest::newRow("NUL nelle note") << Testo::txtNote << "riga\r\n" + nul << false;
        // The first half of a pair with nothing after it.
        QTest::newRow("surrogato solo")
            << Testo::txtTitolo << QStringLiteral("Bar \xD83D") << false;
        // The second half of a pair with no first half before it.
        QTest::newRow("surrogato basso")
            << Testo::txtEmail << QStringLiteral("\xDE00@x.it") << false;
        QTest::newRow("accenti e simboli")
            << Testo::txtNome
            << QStringLiteral(
                   "Niccol\u00f2 D'Amato \u00e0\u00e9\u00e7\u00df \u20ac\u00a3\u00a7\u00b0")
            << true;
        // The last character needs two UTF-16 units; a complete pair is accepted, unlike the lone
        // halves above.
        QTest::newRow("fuori dal Latin-1")
            << Testo::txtLocalita << QStringLiteral("\u0141\u00f3d\u017a \U0001F600") << true;
        QTest::newRow("spazi in fondo") << Testo::txtCap << QStringLiteral("20  ") << true;
        QTest::newRow("controlli") << Testo::txtFax << QStringLiteral("\t\x01\x7f") << true;
        QTest::newRow("NUL in un sms") << Testo::txtSMS << "Zona" + nul + "1" << true;
    }

    void testiAmmessi() {
        QFETCH(Testo, testo);
        QFETCH(QString, scritto);
        QFETCH(bool, preso);
        DatiProgrammazione d;
        const Valori prima = d.valori();
        QCOMPARE(d.setTesto(testo, scritto), preso);
        QCOMPARE(d.testo(testo), preso ? scritto : prima.testo(testo));
        QCOMPARE(d.modificato(), preso);

        // Taken over whole, a refused text leaves the field as it was.
        Valori v = prima;
        // Written straight into the value set, past setTesto(), so that assegna() has to apply the
        // rule on its own.
        v.testi[posizioneTesto(testo)] = scritto;
        d.assegna(v);
        QCOMPARE(d.testo(testo), preso ? scritto : prima.testo(testo));
    }

    // Cut at the field's maximum, a text never ends in half a character.
    void coppiaNonSpezzata() {
        DatiProgrammazione d;
        // The emoji takes two UTF-16 units, so this text has 6 and the field holds 5. Cutting at 5
        // would keep half of the pair, so the whole pair goes and 4 units remain.
        QVERIFY(d.setTesto(Testo::txtCap, QStringLiteral("1234\U0001F600")));
        QCOMPARE(d.testo(Testo::txtCap), QStringLiteral("1234"));
        // Three digits and the pair make exactly 5 units, so nothing is cut.
        QVERIFY(d.setTesto(Testo::txtCap, QStringLiteral("123\U0001F600")));
        QCOMPARE(d.testo(Testo::txtCap), QStringLiteral("123\U0001F600"));
    }

    void controlloInesistente() {
        DatiProgrammazione d;
        const Valori prima = d.valori();
        d.setTesto(Testo::txtRipristino, 11, QStringLiteral("1")); // the array ends at 10
        // txtCodice is a single field: 0 is its one valid index.
        d.setTesto(Testo::txtCodice, 1, QStringLiteral("1"));
        d.setSpunta(Spunta::chkSL, 8, Spuntato);
        d.setSpunta(Spunta::chkScarsoCredito, 1, Spuntato);
        QCOMPARE(d.valori(), prima);
        QVERIFY(!d.modificato());
    }

    void listaSenzaQuellaVoce() {
        DatiProgrammazione d;
        // The entries run from 0 to 5 here and from 0 to 2 in the signalling lists. A value
        // outside them, -1 included, returns false and changes nothing.
        QVERIFY(!d.setIndice(Lista::cmbFormatoDati, 6));
        QVERIFY(!d.setIndice(Lista::cmbSegnalazione2, 3));
        QVERIFY(!d.setIndice(Lista::cmbSegnalazione1, -1));
        QVERIFY(d.setIndice(Lista::cmbFormatoDati, 5));
        QVERIFY(d.modificato());
        QCOMPARE(sequenza(d), (QList<int>{0, 1, 2}));
    }

    void creditoDipendente() {
        DatiProgrammazione d;
        d.seleziona(Opzione::optScOn);
        QVERIFY(d.creditoAbilitato());
        d.setSpunta(Spunta::chkScarsoCredito, Spuntato);
        // Switching off also clears the mark, and switching on again below does not bring it back.
        d.seleziona(Opzione::optScOff);
        QVERIFY(!d.creditoAbilitato());
        QCOMPARE(d.spunta(Spunta::chkScarsoCredito), NonSpuntato);
        d.seleziona(Opzione::optScOn);
        QVERIFY(d.creditoAbilitato());
        QCOMPARE(d.spunta(Spunta::chkScarsoCredito), NonSpuntato);
    }

    void attesaDipendente() {
        DatiProgrammazione d;
        d.seleziona(Opzione::optRispostaDisabilitata);
        QVERIFY(!d.attesaAbilitata());
        QCOMPARE(d.testo(Testo::txtAttesaChiamata), QString());
        // A program may still write the field while it is disabled (the file reader does).
        d.setTesto(Testo::txtAttesaChiamata, QStringLiteral("99"));
        QCOMPARE(d.testo(Testo::txtAttesaChiamata), QStringLiteral("99"));
        // Enabling leaves the text alone, so the "99" written meanwhile survives. It is the step
        // to disabled that empties the field, as the last pair of calls shows: the result is
        // empty, neither "99" nor the initial "40".
        d.seleziona(Opzione::optRispostaAbilitata);
        QVERIFY(d.attesaAbilitata());
        QCOMPARE(d.testo(Testo::txtAttesaChiamata), QStringLiteral("99"));
        d.seleziona(Opzione::optRispostaDisabilitata);
        d.seleziona(Opzione::optRispostaAbilitata);
        QCOMPARE(d.testo(Testo::txtAttesaChiamata), QString());
    }

    void listeDiSegnalazione_data() {
        QTest::addColumn<QList<int>>("prima");
        QTest::addColumn<int>("lista"); // 1 to 3
        QTest::addColumn<int>("scelta");
        QTest::addColumn<QList<int>>("dopo");
        // Going by the row names, 0 stands for data, 1 for SMS and 2 for voice.
        const QList<int> dsf{0, 1, 2};
        const QList<int> sfd{1, 2, 0};
        // A choice in the first list sets the others in rotation: 1 is followed by 2 and 0, 2 by 0
        // and 1.
        QTest::newRow("first SMS") << dsf << 1 << 1 << QList<int>{1, 2, 0};
        QTest::newRow("first voice") << dsf << 1 << 2 << QList<int>{2, 0, 1};
        QTest::newRow("first data again") << sfd << 1 << 0 << QList<int>{0, 1, 2};
        // The second list may not repeat the first. Choosing 1 while the first holds 1 gives the
        // second the lowest value left, 0, and the third takes the remaining 2.
        QTest::newRow("second repeats first") << sfd << 2 << 1 << QList<int>{1, 0, 2};
        QTest::newRow("second repeats first data") << dsf << 2 << 0 << QList<int>{0, 1, 2};
        QTest::newRow("second takes third's") << dsf << 2 << 2 << QList<int>{0, 2, 1};
        // The third list has no choice of its own: whatever is picked, it returns to the value the
        // other two leave.
        QTest::newRow("third any 0") << dsf << 3 << 0 << dsf;
        QTest::newRow("third any 1") << dsf << 3 << 1 << dsf;
        QTest::newRow("third in other order") << sfd << 3 << 1 << sfd;
    }
    void listeDiSegnalazione() {
        QFETCH(QList<int>, prima);
        QFETCH(int, lista);
        QFETCH(int, scelta);
        QFETCH(QList<int>, dopo);
        DatiProgrammazione d;
        // Two writes are enough to reach the starting order, since the third list follows from
        // them. The first must be written before the second because it rearranges both of the
        // others.
        d.setIndice(Lista::cmbSegnalazione1, prima[0]);
        d.setIndice(Lista::cmbSegnalazione2, prima[1]);
        QCOMPARE(sequenza(d), prima);
        // Created after the setup, so that it records just the choice under test.
        QSignalSpy fuoco(&d, &DatiProgrammazione::fuocoRichiesto);
        d.setIndice(Lista(lista), scelta);
        QCOMPARE(sequenza(d), dopo);
        // Every row picks an entry other than the one shown, so the focus is checked even where
        // the order ends unchanged, as with the third list. The last request counts, since one
        // choice may cause several.
        if (scelta != prima[lista - 1]) {
            QVERIFY(!fuoco.isEmpty());
            QCOMPARE(fuoco.last().at(0).value<Testo>(), Testo::txtAssenzaLinea);
        }
    }

    // A restore writes the three lists one after the other, whatever they hold.
    void listeScritteDaUnProgramma_data() {
        QTest::addColumn<QList<int>>("scritte");
        QTest::addColumn<QList<int>>("risultato");
        QTest::newRow("a permutation comes back") << QList<int>{2, 0, 1} << QList<int>{2, 0, 1};
        // Writing 1 gives 1, 2, 0; the second 1 repeats the first list and becomes 0, leaving 1,
        // 0, 2; the final 0 is put back to 2.
        QTest::newRow("1 1 0 is normalised") << QList<int>{1, 1, 0} << QList<int>{1, 0, 2};
        QTest::newRow("all the same") << QList<int>{2, 2, 2} << QList<int>{2, 0, 1};
    }
    void listeScritteDaUnProgramma() {
        QFETCH(QList<int>, scritte);
        QFETCH(QList<int>, risultato);
        DatiProgrammazione d;
        for (int l = 0; l < 3; ++l)
            d.setIndice(Lista(l + 1), scritte[l]);
        QCOMPARE(sequenza(d), risultato);
    }

    void formatoChiedeIlFuoco() {
        DatiProgrammazione d;
        QSignalSpy fuoco(&d, &DatiProgrammazione::fuocoRichiesto);
        d.setIndice(Lista::cmbFormatoDati, 1);
        QCOMPARE(fuoco.count(), 1);
        QCOMPARE(fuoco.at(0).at(0).value<Testo>(), Testo::txtTentativiDati);
    }

    void correzioneDelNumeroVuoto() {
        DatiProgrammazione d;
        for (int s = 0; s < kAssociazioniPerNumero; ++s) {
            d.setSpunta(Spunta(s), 2, Spuntato);
            d.setSpunta(Spunta(s), 3, Spuntato);
        }
        // Number 3 gets its digits after its marks, so setSpunta() accepts marks on an empty
        // number; it is correggi() that removes them, and just for the number it is given.
        d.setTesto(Testo::txtNumero, 3, QStringLiteral("0123"));
        d.correggi(Testo::txtNumero, 2);
        d.correggi(Testo::txtNumero, 3);
        for (int s = 0; s < kAssociazioniPerNumero; ++s) {
            QCOMPARE(d.spunta(Spunta(s), 2), NonSpuntato);
            QCOMPARE(d.spunta(Spunta(s), 3), Spuntato);
        }
    }

    void correzioneSegnaLaModifica() {
        DatiProgrammazione d;
        d.setTesto(Testo::txtCodice, QStringLiteral("7"));
        // Lowered so that only the correction, which pads "7" to "0007", can raise it again. The
        // second correction finds four digits and leaves the flag down.
        d.setModificato(false);
        d.correggi(Testo::txtCodice);
        QCOMPARE(d.testo(Testo::txtCodice), QStringLiteral("0007"));
        QVERIFY(d.modificato());
        d.setModificato(false);
        d.correggi(Testo::txtCodice);
        QVERIFY(!d.modificato());
    }

    void assegnaPrendeTuttoESegnalaLeDifferenze() {
        DatiProgrammazione origine;
        cambiaTutto(origine);
        DatiProgrammazione d;
        QSignalSpy testi(&d, &DatiProgrammazione::testoCambiato);
        QSignalSpy liste(&d, &DatiProgrammazione::indiceCambiato);
        d.assegna(origine.valori());
        QCOMPARE(d.valori(), origine.valori());
        QVERIFY(d.modificato());
        // cambiaTutto() moves every text, and each must be signalled exactly once.
        QCOMPARE(testi.count(), kNumeroTesti);
        // The data format list and the three signalling lists, which went from 0, 1, 2 to 2, 0, 1.
        QCOMPARE(liste.count(), 4);
        d.setModificato(false);
        d.assegna(origine.valori());
        QVERIFY(!d.modificato());
    }
};

// No application object is created: the spies are reached by direct signal calls, which need no
// event loop.
QTEST_APPLESS_MAIN(TestDatiProgrammazione)
#include "test_dati_programmazione.moc"
