#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "Cp1252.h"
#include "Fixture.h"
#include "Regole.h"

#include <QRandomGenerator>
#include <QTest>

using editor::DatiProgrammazione;
using editor::Lista;
using editor::Opzione;
using editor::Spunta;
using editor::Testo;

namespace {

// Parameter sets as the entry rules let an installer leave them: every field filtered and
// corrected, every choice, list and box set by a click.
class Generatore {
public:
    explicit Generatore(quint32 seme) : caso_(seme) {}

    void riempi(DatiProgrammazione& d) {
        for (int o = 0; o < editor::kNumeroOpzioni; o += 2)
            d.seleziona(Opzione(o + int(caso_.bounded(2))));
        if (d.selezionata(Opzione::optScOn))
            d.setSpunta(Spunta::chkScarsoCredito, stato());
        d.setIndice(Lista::cmbFormatoDati, int(caso_.bounded(6)));
        d.setIndice(Lista::cmbSegnalazione1, int(caso_.bounded(3)));
        d.setIndice(Lista::cmbSegnalazione2, int(caso_.bounded(3)));

        for (int g = 0; g < editor::kNumeroGruppiTesto; ++g)
            for (int i = 0; i < editor::kTesti[g].elementi; ++i)
                if (!editor::kTesti[g].datiUtente)
                    d.setTesto(Testo(g), i, testo(Testo(g)));
        if (!d.attesaAbilitata())
            d.setTesto(Testo::txtAttesaChiamata, QString());

        for (int k = 0; k < editor::kNumeriTelefono; ++k)
            for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
                d.setSpunta(Spunta(s), k, stato());
    }

private:
    editor::StatoSpunta stato() {
        return caso_.bounded(2) ? editor::Spuntato : editor::NonSpuntato;
    }

    QString caratteri(QLatin1String ammessi, int massimo) {
        QString r;
        const int n = int(caso_.bounded(massimo + 1));
        for (int i = 0; i < n; ++i)
            r += QLatin1Char(ammessi[int(caso_.bounded(int(ammessi.size())))]);
        return r;
    }

    QString conteggio(int massimo, bool ancheVuoto) {
        if (ancheVuoto && caso_.bounded(5) == 0)
            return QString();
        return QString::number(caso_.bounded(massimo + 1));
    }

    // Free text: any character that Windows-1252 holds, except the one of byte 255, which the
    // unit takes for the end of the text.
    QString sms() {
        QString r;
        const int n = int(caso_.bounded(81));
        for (int i = 0; i < n; ++i)
            r += editor::caratterePerByte(static_cast<unsigned char>(caso_.bounded(255)));
        return r;
    }

    QString testo(Testo t) {
        const QLatin1String cifre("0123456789");
        const editor::DefTesto& def = editor::definizione(t);
        switch (t) {
        case Testo::txtNumeroSquilli:
            return conteggio(15, true);
        case Testo::txtAttesaChiamata:
            return conteggio(90, true);
        case Testo::txtTestPeriodico:
        case Testo::txtTestGsm:
            return conteggio(240, false);
        case Testo::txtCodice:
        case Testo::txtCodicePC:
            return editor::testoCorretto(def.correzione, caratteri(cifre, 4));
        case Testo::txtSMS:
            return sms();
        default:
            break;
        }
        switch (def.classe) {
        case editor::Classe::UnaCifra:
            return caratteri(QLatin1String("123456789"), 1);
        case editor::Classe::CifreEP:
            return caratteri(QLatin1String("0123456789P"), def.lunghezza);
        case editor::Classe::Esadecimale:
            return caratteri(QLatin1String("0123456789ABCDEF"), def.lunghezza);
        default:
            return caratteri(cifre, def.lunghezza);
        }
    }

    QRandomGenerator caso_;
};

} // namespace

class TestAndataRitorno : public QObject {
    Q_OBJECT
private slots:
    void ogniParametroTorna() {
        Generatore generatore(59347);
        for (int n = 0; n < 500; ++n) {
            DatiProgrammazione originale;
            generatore.riempi(originale);
            const image::ImmagineMemoria immagine = image::costruisciImmagine(originale);
            QVERIFY(image::costruisciImmagine(originale) == immagine);

            DatiProgrammazione letti;
            image::AggiornaCampi(immagine, letti);
            const QString d = fixture::primaDifferenza(letti.valori(), originale.valori());
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("insieme %1: %2").arg(n).arg(d)));
            QVERIFY(image::costruisciImmagine(letti) == immagine);
        }
    }
};

QTEST_APPLESS_MAIN(TestAndataRitorno)
#include "test_andata_ritorno.moc"
