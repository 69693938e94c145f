/*
 * Builds an image from random parameter sets, reads it into a new set and requires both the values
 * and a rebuilt image to match.
 */
#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "Fixture.h"
#include "GeneratoreParametri.h"

#include <QRandomGenerator>
#include <QTest>

using editor::DatiProgrammazione;

class TestAndataRitorno : public QObject {
    Q_OBJECT
private slots:
    void ogniParametroTorna() {
        // Parameter sets as the entry rules let an installer leave them.
        QRandomGenerator caso(59347);
        // The generator has a fixed seed, so the set number in a failure message identifies the
        // same set on every run.
        for (int n = 0; n < 500; ++n) {
            DatiProgrammazione originale;
            prova::riempiACaso(originale, caso, prova::Testi::Digitabili);
            const image::ImmagineMemoria immagine = image::costruisciImmagine(originale);
            QVERIFY(image::costruisciImmagine(originale) == immagine);

            DatiProgrammazione letti;
            image::AggiornaCampi(immagine, letti);
            const QString d = fixture::primaDifferenza(letti.valori(), originale.valori());
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("insieme %1: %2").arg(n).arg(d)));
            // Rebuilding from the values read must give identical bytes.
            QVERIFY(image::costruisciImmagine(letti) == immagine);
        }
    }
};

QTEST_APPLESS_MAIN(TestAndataRitorno)
#include "test_andata_ritorno.moc"
