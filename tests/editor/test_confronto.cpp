/*
 * Checks that confronta lists the parameters on which two sets of values differ, and that
 * prendiValori brings a live DatiProgrammazione to a given set of values. States are described as
 * functions that edit a freshly built object, so a data row holds only what departs from the
 * initial values. The comparison test always has the initial values on side A and the edited ones
 * on side B. The taking test starts from one edited object, applies the values of another, then
 * looks at the values, the modified flag and its signal. The Ambito argument decides whether user
 * data such as the name take part.
 */
#include "Confronto.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace editor;

namespace {

using Modifica = std::function<void(DatiProgrammazione&)>;

// Going through the setters of a real object lets the dependent controls react, so a one-line edit
// can yield several changed values.
Valori valoriCon(const Modifica& m) {
    DatiProgrammazione d;
    m(d);
    return d.valori();
}

// What one Differenza should hold: nome is compared with its nome, a with valoreA and b with
// valoreB.
struct Attesa {
    QString nome;
    QString a;
    QString b;
};

} // namespace

// These let QVariant carry the two types, which addColumn and QFETCH need. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Modifica)
Q_DECLARE_METATYPE(QList<Attesa>)

class TestConfronto : public QObject {
    Q_OBJECT
private slots:
    void differenze_data() {
        QTest::addColumn<Modifica>("inB");
        QTest::addColumn<bool>("soloPeriferica");
        QTest::addColumn<QList<Attesa>>("attese");
        const QString freccia = QStringLiteral(" \u203a ");
        QTest::newRow("equal") << Modifica([](DatiProgrammazione&) {}) << false << QList<Attesa>{};
        // The unit is part of the compared text: the initial "1" reads "1 min" and the new "5"
        // reads "5 min".
        QTest::newRow("text with its unit")
            << Modifica([](DatiProgrammazione& d) { d.setTesto(Testo::txtAssenzaLinea, "5"); })
            << false << QList<Attesa>{{nomeUmano(Testo::txtAssenzaLinea), "1 min", "5 min"}};
        // An emptied field must give an empty string, not a bare " ore".
        QTest::newRow("emptied text has no unit")
            << Modifica([](DatiProgrammazione& d) { d.setTesto(Testo::txtTestGsm, ""); }) << false
            << QList<Attesa>{{nomeUmano(Testo::txtTestGsm), "0 ore", ""}};
        // Two buttons change state here, but one row is expected: the pair is named by its frame,
        // and the values are the captions of the buttons selected on each side.
        QTest::newRow("choice by its frame and the option chosen")
            << Modifica([](DatiProgrammazione& d) { d.seleziona(Opzione::optPulse); }) << false
            << QList<Attesa>{{"Altri parametri" + freccia + "Tipo selezione linea urbana",
                              "Multifrequenza", "Decadica"}};
        QTest::newRow("check box")
            << Modifica([](DatiProgrammazione& d) { d.setSpunta(Spunta::chkSL, 7, Spuntato); })
            << false << QList<Attesa>{{nomeUmano(Spunta::chkSL, 7), "no", "s\u00ec"}};
        QTest::newRow("grayed check box from a file")
            << Modifica([](DatiProgrammazione& d) { d.setSpunta(Spunta::chkF1, 0, Grigio); })
            << false << QList<Attesa>{{nomeUmano(Spunta::chkF1, 0), "no", "grigio"}};
        // In Controllo the list is given by its number, 0 being cmbFormatoDati, and the values are
        // item texts: index 0 is "Nessuno", index 3 "Scantronic".
        QTest::newRow("list by its item")
            << Modifica([](DatiProgrammazione& d) { d.setIndice(Lista::cmbFormatoDati, 3); })
            << false
            << QList<Attesa>{
                   {nomeUmano(Controllo{Controllo::Tipo::Lista, 0, 0}), "Nessuno", "Scantronic"}};
        // The sequence starts as 0, 1, 2 (data, SMS, voice). Choosing 2 in the first list turns it
        // into 2, 0, 1, so one edit gives three rows.
        QTest::newRow("a sequence list moves the other two")
            << Modifica([](DatiProgrammazione& d) { d.setIndice(Lista::cmbSegnalazione1, 2); })
            << false
            << QList<Attesa>{{nomeUmano(Controllo{Controllo::Tipo::Lista, 1, 0}),
                              "Trasmissione dati", "Trasmissione fonia"},
                             {nomeUmano(Controllo{Controllo::Tipo::Lista, 2, 0}),
                              "Trasmissione SMS", "Trasmissione dati"},
                             {nomeUmano(Controllo{Controllo::Tipo::Lista, 3, 0}),
                              "Trasmissione fonia", "Trasmissione SMS"}};
        // Written in the reverse of the expected order, so a result listed in order of writing
        // would fail the row below.
        const Modifica varie = [](DatiProgrammazione& d) {
            d.setSpunta(Spunta::chkF1, 2, Spuntato);
            d.setTesto(Testo::txtCodiceBlocco, "1");
            d.setTesto(Testo::txtNome, "Rossi");
        };
        QTest::newRow("page order, user data included")
            << varie << false
            << QList<Attesa>{{nomeUmano(Testo::txtNome), "", "Rossi"},
                             {nomeUmano(Testo::txtCodiceBlocco), "907264", "1"},
                             {nomeUmano(Spunta::chkF1, 2), "no", "s\u00ec"}};
        // Same edits as the row above, but txtNome is user data and drops out, leaving two of the
        // three differences.
        QTest::newRow("what the unit holds leaves out user data")
            << varie << true
            << QList<Attesa>{{nomeUmano(Testo::txtCodiceBlocco), "907264", "1"},
                             {nomeUmano(Spunta::chkF1, 2), "no", "s\u00ec"}};
    }
    void differenze() {
        QFETCH(Modifica, inB);
        QFETCH(bool, soloPeriferica);
        QFETCH(QList<Attesa>, attese);
        const QList<Differenza> trovate =
            confronta(valoriIniziali(), valoriCon(inB),
                      soloPeriferica ? Ambito::SoloPeriferica : Ambito::Tutto);
        // QCOMPARE leaves the function when it fails, so the loop below indexes trovate only when
        // both lists have the same length.
        QCOMPARE(trovate.size(), attese.size());
        for (int i = 0; i < attese.size(); ++i) {
            QCOMPARE(trovate[i].nome, attese[i].nome);
            QCOMPARE(trovate[i].valoreA, attese[i].a);
            QCOMPARE(trovate[i].valoreB, attese[i].b);
        }
    }

    // Whatever the window holds, taking the other side's values ends on them, the dependent
    // controls' states included, although the reactions run along the way.
    void prendiFinisceSuiValori_data() {
        QTest::addColumn<Modifica>("finestra");
        QTest::addColumn<Modifica>("altro");
        const Modifica nulla = [](DatiProgrammazione&) {};
        // The option comes first because the check box depends on it.
        const Modifica credito = [](DatiProgrammazione& d) {
            d.seleziona(Opzione::optScOn);
            d.setSpunta(Spunta::chkScarsoCredito, Spuntato);
        };
        // Disabling the answer also empties txtAttesaChiamata, so this state differs from the
        // initial one in a text as well as in the option.
        const Modifica senzaAttesa = [](DatiProgrammazione& d) {
            d.seleziona(Opzione::optRispostaDisabilitata);
        };
        // The first call already gives 1, 2, 0, so the second finds the 2 in place and changes
        // nothing.
        const Modifica sequenza = [](DatiProgrammazione& d) {
            d.setIndice(Lista::cmbSegnalazione1, 1);
            d.setIndice(Lista::cmbSegnalazione2, 2);
        };
        const Modifica molti = [=](DatiProgrammazione& d) {
            credito(d);
            sequenza(d);
            d.setTesto(Testo::txtAllarme, 11, "1A3");
            d.setSpunta(Spunta::chkS8, 4, Spuntato);
            d.seleziona(Opzione::optLenta);
            d.setIndice(Lista::cmbFormatoDati, 5);
        };
        QTest::newRow("credit check box needs its option first") << nulla << credito;
        QTest::newRow("credit switched off unchecks") << credito << nulla;
        // Enabling the answer again does not bring the text back, so the initial "40" has to be
        // written as well as the option.
        QTest::newRow("waiting time enabled again") << senzaAttesa << nulla;
        QTest::newRow("waiting time disabled") << nulla << senzaAttesa;
        QTest::newRow("sequence lists") << nulla << sequenza;
        QTest::newRow("sequence lists back") << sequenza << nulla;
        QTest::newRow("many") << nulla << molti;
    }
    void prendiFinisceSuiValori() {
        QFETCH(Modifica, finestra);
        QFETCH(Modifica, altro);
        DatiProgrammazione d;
        finestra(d);
        // The edits that set up the window have raised the flag. It is lowered here, before the
        // spy exists, so that what follows measures prendiValori alone.
        d.setModificato(false);
        const Valori da = valoriCon(altro);
        QSignalSpy modificato(&d, &DatiProgrammazione::modificatoCambiato);
        prendiValori(d, da);
        QVERIFY(d.valori() == da);
        QVERIFY(confronta(d.valori(), da).isEmpty());
        // The start values are rebuilt with valoriCon because d has been overwritten by now. The
        // flag must be up exactly when start and target differ.
        QCOMPARE(d.modificato(), !(valoriCon(finestra) == da));
        // Reactions may change several controls along the way, yet the flag may be announced just
        // once.
        QCOMPARE(modificato.size(), d.modificato() ? 1 : 0);
    }

    // Both sides differ in user data and in one unit parameter. Only txtCodice may cross over; the
    // name and the note stay, even though the other side has a different name and no note.
    void prendiSoloPerifericaTieneIDatiUtente() {
        DatiProgrammazione d;
        d.setTesto(Testo::txtNome, "Rossi");
        d.setTesto(Testo::txtNote, "scala B");
        const Valori da = valoriCon([](DatiProgrammazione& x) {
            x.setTesto(Testo::txtNome, "Bianchi");
            x.setTesto(Testo::txtCodice, "1234");
        });
        prendiValori(d, da, Ambito::SoloPeriferica);
        QCOMPARE(d.testo(Testo::txtNome), QStringLiteral("Rossi"));
        QCOMPARE(d.testo(Testo::txtNote), QStringLiteral("scala B"));
        QCOMPARE(d.testo(Testo::txtCodice), QStringLiteral("1234"));
        // Within this scope nothing is left to report, although the two names still differ.
        QVERIFY(confronta(d.valori(), da, Ambito::SoloPeriferica).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestConfronto)
#include "test_confronto.moc"
