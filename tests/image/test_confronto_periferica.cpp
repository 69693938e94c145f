// A parameter set against the unit it was written into: values the unit keeps in its own
// coding are no differences; what writing the set would change still is, shown with the set's
// own value.

#include "AggiornaCampi.h"
#include "ConfrontoPeriferica.h"
#include "CostruisciImmagine.h"
#include "GeneratoreParametri.h"
#include "NomiUmani.h"

#include <QRandomGenerator>
#include <QTest>

using namespace editor;

namespace {

// What a unit programmed with `dati` holds, as a read gives it back.
Valori unitaProgrammata(const DatiProgrammazione& dati) {
    DatiProgrammazione letti;
    image::AggiornaCampi(image::costruisciImmagine(dati), letti);
    return letti.valori();
}

} // namespace

class TestConfrontoPeriferica : public QObject {
    Q_OBJECT
private slots:
    // Sets as files may hold them (any text up to its length, grayed boxes), each against a
    // unit that holds exactly it.
    void ugualeAllaPeriferica() {
        QRandomGenerator caso(13);
        for (int n = 0; n < 200; ++n) {
            DatiProgrammazione dati;
            prova::riempiACaso(dati, caso, prova::Testi::Qualsiasi);
            const QList<Differenza> d = image::confrontaConPeriferica(dati, unitaProgrammata(dati));
            QVERIFY2(d.isEmpty(),
                     qPrintable(QStringLiteral("insieme %1: %2: %3 → %4")
                                    .arg(n)
                                    .arg(d.value(0).nome, d.value(0).valoreA, d.value(0).valoreB)));
        }
        DatiProgrammazione pieno;
        prova::riempiTutto(pieno);
        QVERIFY(image::confrontaConPeriferica(pieno, unitaProgrammata(pieno)).isEmpty());
    }

    // The unit holds another value: named, with the window's value as the window has it.
    void differenzeVere_data() {
        QTest::addColumn<int>("testo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nellaFinestra");
        QTest::addColumn<QString>("nellaPeriferica");
        QTest::addColumn<QString>("attesa"); // "finestra → periferica"; empty when equal
        const auto t = [](Testo x) { return int(x); };
        QTest::newRow("numero di telefono") << t(Testo::txtNumero) << 0 << "0612345"
                                            << "111"
                                            << "0612345 → 111";
        QTest::newRow("zero iniziale di un conteggio, uguale")
            << t(Testo::txtNumeroSquilli) << 0 << "05"
            << "5"
            << "";
        QTest::newRow("zero iniziale di un conteggio, diverso")
            << t(Testo::txtNumeroSquilli) << 0 << "05"
            << "7"
            << "05 → 7";
        QTest::newRow("numero vuoto") << t(Testo::txtNumero) << 2 << ""
                                      << "0212"
                                      << " → 0212";
    }
    void differenzeVere() {
        QFETCH(int, testo);
        QFETCH(int, indice);
        QFETCH(QString, nellaFinestra);
        QFETCH(QString, nellaPeriferica);
        QFETCH(QString, attesa);
        DatiProgrammazione finestra;
        finestra.setTesto(Testo(testo), indice, nellaFinestra);
        DatiProgrammazione periferica;
        periferica.setTesto(Testo(testo), indice, nellaPeriferica);

        const QList<Differenza> d =
            image::confrontaConPeriferica(finestra, unitaProgrammata(periferica));
        if (attesa.isEmpty()) {
            QVERIFY(d.isEmpty());
            return;
        }
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.first().nome, nomeUmano(Testo(testo), indice));
        QCOMPARE(d.first().valoreA + QStringLiteral(" → ") + d.first().valoreB, attesa);
    }

    // Page 0's user data never reach a unit, so they are never a difference.
    void datiUtenteEsclusi() {
        DatiProgrammazione finestra;
        finestra.setTesto(Testo::txtNome, QStringLiteral("Rossi"));
        QVERIFY(image::confrontaConPeriferica(finestra, DatiProgrammazione().valori()).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestConfrontoPeriferica)
#include "test_confronto_periferica.moc"
