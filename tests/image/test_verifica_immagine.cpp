// Verification of a programmed unit: exact to the byte, fill included, and every difference
// named by the parameter that lies there.

#include "AggiornaCampi.h"
#include "Confronto.h"
#include "CostruisciImmagine.h"
#include "Fixture.h"
#include "MappaMemoria.h"
#include "NomiUmani.h"
#include "VerificaImmagine.h"

#include <QTest>

using namespace editor;
using image::ImmagineMemoria;

namespace {

// Phone number 1 set, the rest as "Nuovo" leaves it: block 4 ends in fill after 7 digits.
ImmagineMemoria scritta() {
    DatiProgrammazione dati;
    dati.setTesto(Testo::txtNumero, 0, QStringLiteral("0612345"));
    return image::costruisciImmagine(dati);
}

// The image as a sound unit gives it back: every block at its full length.
ImmagineMemoria comeLetta(const ImmagineMemoria& s) {
    ImmagineMemoria l;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        l[n] = image::bloccoInviato(s, n);
    return l;
}

} // namespace

class TestVerificaImmagine : public QObject {
    Q_OBJECT
private slots:
    // Block 2 and the SMS blocks are built short; the unit holds them filled up.
    void unitaFedelePassa() {
        const ImmagineMemoria s = scritta();
        QVERIFY(s[2].size() < image::blocco(2).lunghezza);
        const image::EsitoVerifica e = image::verifica(s, comeLetta(s));
        QVERIFY(e.riuscita());
        QVERIFY(e.differenze.isEmpty());
    }

    void differenzeNominate_data() {
        QTest::addColumn<int>("blocco");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("riga");
        const QString numero1 = nomeUmano(Testo::txtNumero, 0);
        QTest::newRow("una cifra") << 4 << 6 << int('6') << numero1 + ": 0612345 → 0612346";
        QTest::newRow("byte di riempimento")
            << 4 << 17 << 0 << numero1 + ": byte 17 del blocco 4 (scritto FF, letto 00)";
        // Bit 7 of the first association byte is chkF1's, 1 for an unticked box.
        QTest::newRow("casella associata")
            << 4 << 18 << 0x7F << nomeUmano(Spunta::chkF1, 0) + ": no → sì";
        // The two lowest bits of the second association byte belong to no parameter.
        QTest::newRow("bit di riserva")
            << 5 << 19 << 0xFC
            << QStringLiteral("Blocco 5, byte 19, bit che nessun parametro usa "
                              "(scritto FF, letto FC)");
        QTest::newRow("bit di riserva e casella")
            << 5 << 19 << 0x7C
            << nomeUmano(Spunta::chkS5, 1) +
                   ": no → sì | Blocco 5, byte 19, bit che nessun parametro usa "
                   "(scritto FF, letto 7C)";
        QTest::newRow("ultimo blocco")
            << 27 << 0 << int('3')
            << nomeUmano(Testo::txtNumeroInterrogazione, 0) + ": (vuoto) → 3";
        // A count beyond its field's two digits shows whole, not cut to "25".
        QTest::newRow("conteggio oltre il campo")
            << 3 << 0 << 254 << nomeUmano(Testo::txtNumeroSquilli, 0) + ": 15 → 254";
        // A control character reads as the listing escapes it.
        QTest::newRow("carattere di controllo")
            << 4 << 7 << 0x09 << nomeUmano(Testo::txtNumero, 0) + ": 0612345 → 0612345\\t";
    }
    void differenzeNominate() {
        QFETCH(int, blocco);
        QFETCH(int, posizione);
        QFETCH(int, valore);
        QFETCH(QString, riga);
        const ImmagineMemoria s = scritta();
        ImmagineMemoria l = comeLetta(s);
        QVERIFY(static_cast<unsigned char>(l[blocco][posizione]) != valore);
        l[blocco][posizione] = static_cast<char>(valore);

        const image::EsitoVerifica e = image::verifica(s, l);
        QVERIFY(!e.riuscita());
        QCOMPARE(e.blocchiDiversi, QList<int>{blocco});
        QCOMPARE(e.differenze.join(QStringLiteral(" | ")), riga);
    }

    // Every bit of every field, changed alone: a bit that some parameter reads is named by that
    // parameter and never as a bit no parameter uses, and any other is still told. Which bits
    // a parameter reads comes from the reading of the image itself, not from the check's table.
    void ogniBitDiOgniCampo() {
        const ImmagineMemoria s = scritta();
        const ImmagineMemoria sana = comeLetta(s);
        const editor::Valori prima = image::valoriLetti(sana);
        const QString kNessuno = QStringLiteral("bit che nessun parametro usa");
        for (const image::Campo& c : image::kMappaMemoria) {
            for (int i = c.offset; i < c.offset + c.larghezza; ++i) {
                for (int bit = 0; bit < 8; ++bit) {
                    ImmagineMemoria l = sana;
                    l[c.blocco][i] = static_cast<char>(l[c.blocco][i] ^ (1 << bit));
                    const bool letto = !editor::confronta(prima, image::valoriLetti(l),
                                                          editor::Ambito::SoloPeriferica)
                                            .isEmpty();
                    const QStringList d = image::verifica(s, l).differenze;
                    const QString dove = QStringLiteral("blocco %1, byte %2, bit %3: %4")
                                             .arg(c.blocco)
                                             .arg(i)
                                             .arg(bit)
                                             .arg(d.join(QStringLiteral(" | ")));
                    QVERIFY2(!d.isEmpty(), qPrintable(dove));
                    if (letto)
                        QVERIFY2(d.filter(kNessuno).isEmpty(), qPrintable(dove));
                }
            }
        }
    }

    // Several blocks at once, a block given back short among them: each named once.
    void piuBlocchiEBloccoCorto() {
        const ImmagineMemoria s = scritta();
        ImmagineMemoria l = comeLetta(s);
        l[4][6] = '6';
        l[4][5] = '5';
        l[12].chop(1);
        const image::EsitoVerifica e = image::verifica(s, l);
        QCOMPARE(e.blocchiDiversi, (QList<int>{4, 12}));
        QCOMPARE(e.differenze.size(), 3);
        QCOMPARE(e.differenze[0], nomeUmano(Testo::txtNumero, 0) + ": 0612345 → 0612356");
        QCOMPARE(e.differenze[1],
                 nomeUmano(Testo::txtSMS, 0) + ": byte 79 del blocco 12 (scritto FF, letto --)");
        QCOMPARE(e.differenze[2], QStringLiteral("Blocco 12: letti 79 byte invece di 80"));
    }
};

QTEST_MAIN(TestVerificaImmagine)
#include "test_verifica_immagine.moc"
