/*
 * Checks how image::AggiornaCampi reads a memory image into an existing DatiProgrammazione. Many
 * of the tests take an all-fill image, replace one block or a few bytes of it, read it and look at
 * the fields those bytes feed; two fixture images cover whole sets. The target set is often filled
 * beforehand, or tried from two opposite states, because a field that the read skipped would
 * otherwise pass on its initial value. Each _data function supplies the rows for the test of the
 * same name.
 */
#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "Fixture.h"

#include <QSignalSpy>
#include <QTest>

using editor::DatiProgrammazione;
using editor::Lista;
using editor::Opzione;
using editor::Spunta;
using editor::Testo;
using fixture::byte;
using fixture::ff;
using fixture::inBlocco;

namespace {

// An all-fill image with one byte of block 3 replaced.
image::ImmagineMemoria conByte3(int offset, int valore) {
    image::ImmagineMemoria im = fixture::tuttoRiempimento();
    // Block 3 is rebuilt whole, 23 bytes long, so its other 22 bytes remain 255 and cannot
    // influence the choice under test.
    im[3] = inBlocco(23, offset, byte({valore}));
    return im;
}

// Compares whole sets and names the first control that differs. A failed QVERIFY2 returns from
// this helper only, so the calling test records the failure but goes on to its next statement.
void verificaUguali(const editor::Valori& ottenuti, const editor::Valori& attesi) {
    const QString d = fixture::primaDifferenza(ottenuti, attesi);
    QVERIFY2(d.isEmpty(), qPrintable(d));
}

} // namespace

class TestAggiornaCampi : public QObject {
    Q_OBJECT
private slots:
    // Reads each hand-written image over the opposite set: limits over a new set, then new over
    // the limits. Between them the two reads have to fill fields and to empty them again.
    void fixtureScritteAMano() {
        DatiProgrammazione limiti;
        fixture::preparaLimiti(limiti);
        DatiProgrammazione nuovo;

        // Starting from an untouched set, a value at its limit can only have come from the image.
        DatiProgrammazione dati;
        image::AggiornaCampi(fixture::immagineLimiti(), dati);
        // The user data are not in the image.
        dati.setTesto(Testo::txtNome, limiti.testo(Testo::txtNome));
        // Without copying these two texts the comparison of the whole sets would stop at them.
        dati.setTesto(Testo::txtNote, limiti.testo(Testo::txtNote));
        verificaUguali(dati.valori(), limiti.valori());

        // limiti was the expected value until here and now becomes the target, so this read must
        // come after the first comparison.
        image::AggiornaCampi(fixture::immagineNuovo(), limiti);
        // The read leaves the user data in place, so they are emptied by hand to match a new set.
        limiti.setTesto(Testo::txtNome, QString());
        limiti.setTesto(Testo::txtNote, QString());
        verificaUguali(limiti.valori(), nuovo.valori());
    }

    void tuttoRiempimento() {
        DatiProgrammazione dati;
        fixture::preparaLimiti(dati);
        // Filling the set may leave it marked as modified; clearing the mark lets the last check
        // show that the read itself sets it.
        dati.setModificato(false);
        // A copy taken before the read, needed to compare the user data afterwards.
        const editor::Valori prima = dati.valori();
        image::AggiornaCampi(fixture::tuttoRiempimento(), dati);

        for (int g = 0; g < editor::kNumeroGruppiTesto; ++g)
            for (int i = 0; i < editor::kTesti[g].elementi; ++i) {
                // Fill bytes read as empty text in every group except those flagged datiUtente,
                // which keep what they held.
                const QString atteso =
                    editor::kTesti[g].datiUtente ? prima.testo(Testo(g), i) : QString();
                QVERIFY2(dati.testo(Testo(g), i) == atteso,
                         qPrintable(editor::nomeControllo(Testo(g), i)));
            }
        // The option a 255 selects is not always the initial one: in the choices tested below, any
        // byte other than 0 picks the same option as 1.
        for (Opzione o : {Opzione::optFormatoKoraline, Opzione::optLenta, Opzione::optBackup,
                          Opzione::optPulse, Opzione::optAbilitato, Opzione::optScOn,
                          Opzione::optTestSuCellulareNo, Opzione::optRispostaDisabilitata})
            QVERIFY2(dati.selezionata(o), qPrintable(editor::nomeControllo(o)));
        // A set bit means an unticked box, so 255 clears the associations of every number.
        for (int k = 0; k < editor::kNumeriTelefono; ++k)
            for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
                QVERIFY(!dati.spuntata(Spunta(s), k));
        // For the credit byte 255 counts as enabled, but only the value 2 ticks this box.
        QVERIFY(!dati.spuntata(Spunta::chkScarsoCredito));
        QVERIFY(dati.creditoAbilitato());
        // 255 also disables the first-ring answer, and the wait for the second call goes with it.
        QVERIFY(!dati.attesaAbilitata());
        // With no valid byte the format falls back to index 0, and the three signalling lists to
        // the order 0, 1, 2.
        QCOMPARE(dati.indice(Lista::cmbFormatoDati), 0);
        QCOMPARE(dati.indice(Lista::cmbSegnalazione1), 0);
        QCOMPARE(dati.indice(Lista::cmbSegnalazione2), 1);
        QCOMPARE(dati.indice(Lista::cmbSegnalazione3), 2);
        QVERIFY(dati.modificato());
    }

    // One block of an all-fill image replaced, read into a set whose every field is filled.
    void testi_data() {
        QTest::addColumn<int>("blocco");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<int>("campo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("atteso");

        // The field travels through the table as an int, and testi() casts it back to Testo.
        const auto riga = [](const char* nome, int blocco, const QByteArray& contenuto, Testo t,
                             int indice, const QString& atteso) {
            QTest::newRow(nome) << blocco << contenuto << int(t) << indice << atteso;
        };
        // Joins the parts of block 2 in memory order: 6 bytes of block code, 10 of PC code, then
        // the code from offset 16. The last part may be shorter or longer than its 6 bytes to try
        // odd block lengths.
        const auto blocco2 = [](const QByteArray& codiceBlocco, const QByteArray& codicePC,
                                const QByteArray& codice) {
            return codiceBlocco + codicePC + codice;
        };

        riga("18 cifre e il riempimento", 1, QByteArray("123456789012345678") + ff(62),
             Testo::txtCentrale, 0, QStringLiteral("123456789012345678"));
        // No 255 ends this number, so the length limit does: digits 19 and 20 are dropped.
        riga("20 cifre tagliate a 18", 27, QByteArray("12345678901234567890"),
             Testo::txtNumeroInterrogazione, 0, QStringLiteral("123456789012345678"));
        // Numbers sit 20 bytes apart, so offset 20 is index 1. The 34 after the 255 must not be
        // read.
        riga("il testo finisce al primo 255", 25, inBlocco(60, 20, QByteArray("12") + ff(1) + "34"),
             Testo::txtNumeroRemoto, 1, QStringLiteral("12"));
        // The 0 does not end the text, so three characters are expected; QChar(0) is joined
        // separately to keep it in the QString.
        riga("il byte 0 è un carattere", 22, byte({0x31, 0, 0x32}) + ff(57),
             Testo::txtInterrogazioneRemota, 0, QStringLiteral("1") + QChar(0) + QLatin1Char('2'));
        // The number takes 18 bytes and the last two hold the associations. Without a 255 between
        // them, reading on would add bytes 0 and 3 to the text.
        riga("numero senza le associazioni", 4, QByteArray("P12345678901234567") + byte({0, 3}),
             Testo::txtNumero, 0, QStringLiteral("P12345678901234567"));
        riga("numero vuoto", 11, ff(18) + byte({0, 3}), Testo::txtNumero, 7, QString());

        riga("SMS intero", 12, QByteArray(80, 'x'), Testo::txtSMS, 0,
             QString(80, QLatin1Char('x')));
        riga("SMS fino al 255", 13, QByteArray("ciao") + ff(1) + "altro", Testo::txtSMS, 1,
             QStringLiteral("ciao"));
        // In Windows-1252 byte 0x80 is the euro sign, which Latin-1 would turn into a control
        // character. The block is 3 bytes long, and its end also ends the text.
        riga("SMS in Windows-1252", 14, byte({0x80, 0x20, 0xE8}), Testo::txtSMS, 2,
             QStringLiteral("\u20AC \u00E8"));
        riga("SMS più lungo del blocco", 15, QByteArray(90, 'y'), Testo::txtSMS, 3,
             QString(80, QLatin1Char('y')));

        // Block 2 holds digits as numbers, not as characters: bytes 1 and 2 give "12", and the
        // following 255 ends the code.
        riga("codice PC 1 2", 2, blocco2(ff(6), byte({1, 2}) + ff(8), ff(6)), Testo::txtCodicePC, 0,
             QStringLiteral("12"));
        riga("codice di blocco di sei zeri", 2, blocco2(byte({0, 0, 0, 0, 0, 0}), ff(10), ff(6)),
             Testo::txtCodiceBlocco, 0, QStringLiteral("000000"));
        // A byte above 9 is written in decimal, so a single byte can give two characters.
        riga("cifra 12", 2, blocco2(byte({12}) + ff(5), ff(10), ff(6)), Testo::txtCodiceBlocco, 0,
             QStringLiteral("12"));
        riga("codice di zeri", 2, blocco2(ff(6), ff(10), byte({0, 0, 0, 0})), Testo::txtCodice, 0,
             QStringLiteral("0000"));
        // The bytes give 12345678 when joined, and the field keeps the first 4 characters.
        riga("cifre sopra 9 tagliate a 4", 2, blocco2(ff(6), ff(10), byte({12, 34, 56, 78})),
             Testo::txtCodice, 0, QStringLiteral("1234"));
        riga("codice di 6 byte", 2, blocco2(ff(6), ff(10), byte({1, 2, 3, 4, 5, 6})),
             Testo::txtCodice, 0, QStringLiteral("1234"));
        riga("blocco 2 corto", 2, blocco2(ff(6), ff(10), byte({7})), Testo::txtCodice, 0,
             QStringLiteral("7"));
        // After 5 and five fill bytes the block has reached its 22 bytes; the nines behind them
        // belong to no field.
        riga("blocco 2 lungo", 2, blocco2(ff(6), ff(10), byte({5})) + ff(5) + "99999999",
             Testo::txtCodice, 0, QStringLiteral("5"));

        // Event codes take 3 bytes each, one hexadecimal digit per byte, so 10 becomes A. Index 10
        // therefore starts at offset 30 and index 11 at offset 33.
        riga("evento 3A", 23, byte({3, 10, 255}) + ff(33), Testo::txtAllarme, 0,
             QStringLiteral("3A"));
        riga("evento E", 24, inBlocco(33, 30, byte({14, 255, 255})), Testo::txtRipristino, 10,
             QStringLiteral("E"));
        // 20 has no hexadecimal digit and adds nothing, but unlike 255 it does not end the code,
        // so the 3 is still read.
        riga("evento 20 3", 23, inBlocco(36, 33, byte({20, 3, 255})), Testo::txtAllarme, 11,
             QStringLiteral("3"));
        riga("evento dopo un 255", 23, byte({255, 1, 2}) + ff(33), Testo::txtAllarme, 0, QString());
        riga("evento 15 0 9", 24, byte({15, 0, 9}) + ff(30), Testo::txtRipristino, 0,
             QStringLiteral("F09"));

        // Counts are one byte written in decimal. 0 is a real value and must stay distinct from
        // 255, which gives an empty text.
        riga("conteggio 0", 3, inBlocco(23, 0, byte({0})), Testo::txtNumeroSquilli, 0,
             QStringLiteral("0"));
        riga("conteggio vuoto", 3, ff(23), Testo::txtNumeroSquilli, 0, QString());
        // The read keeps what the unit holds, even a count above the limit.
        riga("conteggio oltre il limite", 3, inBlocco(23, 0, byte({99})), Testo::txtNumeroSquilli,
             0, QStringLiteral("99"));
        // This field holds one character, so 12 is written as "12" and cut to "1".
        riga("conteggio tagliato al campo", 3, inBlocco(23, 3, byte({12})),
             Testo::txtNumeroChiamate, 0, QStringLiteral("1"));
        riga("conteggio 240", 3, inBlocco(23, 18, byte({240})), Testo::txtTestGsm, 0,
             QStringLiteral("240"));
        // 254 is the highest count a byte can carry, since 255 means empty.
        riga("conteggio 254", 3, inBlocco(23, 9, byte({254})), Testo::txtTestPeriodico, 0,
             QStringLiteral("254"));

        riga("blocco 1 corto, primo numero", 1, QByteArray("12345"), Testo::txtCentrale, 0,
             QStringLiteral("12345"));
        // The second number would start at offset 20, past the end of the 5 bytes, and must read
        // as empty.
        riga("blocco 1 corto, secondo numero", 1, QByteArray("12345"), Testo::txtCentrale, 1,
             QString());
        riga("blocco 3 vuoto", 3, QByteArray(), Testo::txtNumeroSquilli, 0, QString());
        // The answer byte at offset 1 is present and enables the wait, but the wait's own byte at
        // offset 2 is absent, so its text is empty.
        riga("blocco 3 corto", 3, byte({5, 0}), Testo::txtAttesaChiamata, 0, QString());
        riga("blocco 27 vuoto", 27, QByteArray(), Testo::txtNumeroInterrogazione, 0, QString());
    }
    void testi() {
        QFETCH(int, blocco);
        QFETCH(QByteArray, contenuto);
        QFETCH(int, campo);
        QFETCH(int, indice);
        QFETCH(QString, atteso);

        image::ImmagineMemoria im = fixture::tuttoRiempimento();
        im[blocco] = contenuto;
        // Kept to check that reading leaves the image as it was.
        const image::ImmagineMemoria copia = im;
        DatiProgrammazione dati;
        fixture::preparaLimiti(dati);
        image::AggiornaCampi(im, dati);
        QCOMPARE(dati.testo(Testo(campo), indice), atteso);
        QVERIFY(im == copia);
    }

    // Offsets are within block 3. 0 selects one option of a pair; the rows with 1, 7 and 200 show
    // that other values select its opposite.
    void scelte_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("valore");
        QTest::addColumn<int>("selezionata");
        QTest::newRow("risposta 0") << 1 << 0 << int(Opzione::optRispostaAbilitata);
        QTest::newRow("risposta 1") << 1 << 1 << int(Opzione::optRispostaDisabilitata);
        QTest::newRow("risposta 7") << 1 << 7 << int(Opzione::optRispostaDisabilitata);
        QTest::newRow("toni 0") << 11 << 0 << int(Opzione::optDisabilitato);
        QTest::newRow("toni 1") << 11 << 1 << int(Opzione::optAbilitato);
        QTest::newRow("toni 200") << 11 << 200 << int(Opzione::optAbilitato);
        QTest::newRow("selezione 0") << 6 << 0 << int(Opzione::optTone);
        QTest::newRow("protocollo 0") << 7 << 0 << int(Opzione::optVeloce);
        QTest::newRow("sempre via cellulare 0") << 19 << 0 << int(Opzione::optTestSuCellulareSi);
        QTest::newRow("formato 0") << 21 << 0 << int(Opzione::optFormatoStandard);
        QTest::newRow("modo 0") << 22 << 0 << int(Opzione::optNormale);
        QTest::newRow("modo 1") << 22 << 1 << int(Opzione::optBackup);
    }
    void scelte() {
        QFETCH(int, offset);
        QFETCH(int, valore);
        QFETCH(int, selezionata);
        // Run from a new set and from the limits, so the expected option cannot pass merely by
        // having been selected already.
        for (bool primaLimiti : {false, true}) {
            DatiProgrammazione dati;
            if (primaLimiti)
                fixture::preparaLimiti(dati);
            image::AggiornaCampi(conByte3(offset, valore), dati);
            QVERIFY(dati.selezionata(Opzione(selezionata)));
        }
    }

    // The wait for the second call is read after the first-ring answer, which may empty it.
    void primoSquillo_data() {
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("attesa");
        QTest::addColumn<bool>("primaAbilitata");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("abilitata");
        QTest::newRow("abilitata da disabilitata")
            << 0 << 40 << false << QStringLiteral("40") << true;
        // Disabling the answer empties the wait, yet the byte is read afterwards: 40 must appear
        // in the field although it is disabled.
        QTest::newRow("disabilitata, valore scritto")
            << 1 << 40 << true << QStringLiteral("40") << false;
        QTest::newRow("disabilitata, 255") << 1 << 255 << true << QString() << false;
        QTest::newRow("abilitata, 255") << 0 << 255 << true << QString() << true;
    }
    void primoSquillo() {
        QFETCH(int, risposta);
        QFETCH(int, attesa);
        QFETCH(bool, primaAbilitata);
        QFETCH(QString, testo);
        QFETCH(bool, abilitata);
        DatiProgrammazione dati;
        dati.seleziona(primaAbilitata ? Opzione::optRispostaAbilitata
                                      : Opzione::optRispostaDisabilitata);
        image::ImmagineMemoria im = fixture::tuttoRiempimento();
        // Offset 1 takes the answer and offset 2 the wait.
        im[3] = inBlocco(23, 1, byte({risposta, attesa}));
        image::AggiornaCampi(im, dati);
        QCOMPARE(dati.testo(Testo::txtAttesaChiamata), testo);
        QCOMPARE(dati.attesaAbilitata(), abilitata);
    }

    // 0 turns the check off and any other value tried turns it on; only 2 also ticks the box, so 3
    // and 255 behave like 1.
    void controlloCredito_data() {
        QTest::addColumn<int>("valore");
        QTest::addColumn<bool>("abilitato");
        QTest::addColumn<bool>("sempre");
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << true << true;
        QTest::newRow("3") << 3 << true << false;
        QTest::newRow("255") << 255 << true << false;
    }
    void controlloCredito() {
        QFETCH(int, valore);
        QFETCH(bool, abilitato);
        QFETCH(bool, sempre);
        // The second pass starts with the box ticked, which shows that values other than 2 remove
        // the tick.
        for (bool primaSpuntato : {false, true}) {
            DatiProgrammazione dati;
            dati.seleziona(primaSpuntato ? Opzione::optScOn : Opzione::optScOff);
            if (primaSpuntato)
                dati.setSpunta(Spunta::chkScarsoCredito, editor::Spuntato);
            image::AggiornaCampi(conByte3(20, valore), dati);
            QCOMPARE(dati.selezionata(Opzione::optScOn), abilitato);
            QCOMPARE(dati.creditoAbilitato(), abilitato);
            QCOMPARE(dati.spuntata(Spunta::chkScarsoCredito), sempre);
        }
    }

    // Bytes at 112 and 121 to 123, and the four lists' indexes they leave.
    void liste_data() {
        QTest::addColumn<QByteArray>("valori");
        QTest::addColumn<QList<int>>("indici");
        QTest::newRow("tutti 255") << byte({255, 255, 255, 255}) << QList<int>{0, 0, 1, 2};
        // The format byte is the list index itself, while the sequence bytes count from 1: 3, 2, 1
        // give 2, 1, 0.
        QTest::newRow("Surgard, fonia SMS dati") << byte({5, 3, 2, 1}) << QList<int>{5, 2, 1, 0};
        // The three lists end on different indexes. The first 2 takes index 1; the second 2 finds
        // it taken and gets the lowest free one, 0; the 1 then finds 0 taken and gets 2.
        QTest::newRow("2 2 1") << byte({1, 2, 2, 1}) << QList<int>{1, 1, 0, 2};
        QTest::newRow("3 3 3") << byte({0, 3, 3, 3}) << QList<int>{0, 2, 0, 1};
        // Formats 0 to 5 are indexes; 6 and 254 fall back to 0.
        QTest::newRow("formato 6") << byte({6, 1, 2, 3}) << QList<int>{0, 0, 1, 2};
        QTest::newRow("formato 254") << byte({254, 1, 2, 3}) << QList<int>{0, 0, 1, 2};
        QTest::newRow("sequenza 0 0 0") << byte({0, 0, 0, 0}) << QList<int>{0, 0, 1, 2};
        QTest::newRow("sequenza 4 e 254") << byte({0, 4, 254, 255}) << QList<int>{0, 0, 1, 2};
        // The invalid 0 takes the lowest free index, 0, and leaves 3 and 2 their own indexes, 2
        // and 1.
        QTest::newRow("prima 0, poi fonia") << byte({0, 0, 3, 2}) << QList<int>{0, 0, 2, 1};
    }
    void liste() {
        QFETCH(QByteArray, valori);
        QFETCH(QList<int>, indici);
        for (bool primaLimiti : {false, true}) {
            DatiProgrammazione dati;
            if (primaLimiti)
                fixture::preparaLimiti(dati);
            image::ImmagineMemoria im = fixture::tuttoRiempimento();
            im[3] = inBlocco(23, 5, valori.left(1));
            // Three bytes replace three, at offsets 14 to 16, so the block keeps its length.
            im[3].replace(14, 3, valori.mid(1));
            image::AggiornaCampi(im, dati);
            for (int l = 0; l < editor::kNumeroListe; ++l)
                QVERIFY2(dati.indice(Lista(l)) == indici[l],
                         qPrintable(editor::nomeControllo(Lista(l))));
        }
    }

    void modificatoSoloDaValoriNuovi() {
        DatiProgrammazione dati;
        fixture::preparaLimiti(dati);
        dati.setModificato(false);
        // The spies are created after the set is filled, otherwise they would count the signals of
        // the filling.
        QSignalSpy testi(&dati, &DatiProgrammazione::testoCambiato);
        QSignalSpy spunte(&dati, &DatiProgrammazione::spuntaCambiata);
        image::AggiornaCampi(fixture::immagineLimiti(), dati);
        QVERIFY(!dati.modificato());
        QCOMPARE(testi.count(), 0);
        QCOMPARE(spunte.count(), 0);

        image::ImmagineMemoria im = fixture::immagineLimiti();
        // Byte 17 is the last of the 18 digits of block 27, so exactly one text changes and one
        // signal is expected over both reads.
        im[27][17] = '0';
        image::AggiornaCampi(im, dati);
        QVERIFY(dati.modificato());
        QCOMPARE(testi.count(), 1);
    }

    void datiUtenteIntatti() {
        DatiProgrammazione dati;
        fixture::preparaLimiti(dati);
        const editor::Valori prima = dati.valori();
        image::AggiornaCampi(fixture::immagineNuovo(), dati);
        // Only the first element of each user data group is compared.
        for (int g = 0; g < editor::kNumeroGruppiTesto; ++g)
            if (editor::kTesti[g].datiUtente)
                QCOMPARE(dati.testo(Testo(g)), prima.testo(Testo(g)));
        // A literal value, so the test cannot pass by comparing two empty texts.
        QCOMPARE(dati.testo(Testo::txtNome), QStringLiteral("Mario Rossi"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after it.
QTEST_APPLESS_MAIN(TestAggiornaCampi)
#include "test_aggiorna_campi.moc"
