/*
 * Checks the readable names given to controls: page, frames and label joined by arrows, with the
 * row number and the unit kept as separate fields. One test walks the whole catalogue and requires
 * the names to be distinct, the next compares chosen controls with names written out in full, and
 * the last covers a pair of option buttons named as one choice.
 */
#include "NomiUmani.h"
#include "ValoriLeggibili.h"

#include <QSet>
#include <QTest>

using namespace editor;

namespace {

// Every control of the catalogue, each option button on its own.
QList<Controllo> tuttiIControlli() {
    // parametri() has one entry for a pair of options, carrying the id of one of its buttons. The
    // other button is added here through altraOpzione, so that both get checked.
    QList<Controllo> tutti;
    for (const Controllo& p : parametri()) {
        tutti << p;
        if (p.tipo == Controllo::Tipo::Opzione)
            tutti << Controllo{p.tipo, std::uint8_t(altraOpzione(Opzione(p.id))), 0};
    }
    return tutti;
}

} // namespace

class TestNomiUmani : public QObject {
    Q_OBJECT
private slots:
    // Each control has a name of its own that says more than its page, and the choice pairs
    // have names that no single control has.
    void ogniParametroHaUnNomeSuo() {
        const QList<Controllo> tutti = tuttiIControlli();
        // Comes first because the loops below would not notice a control that the list lacks.
        QCOMPARE(tutti.size(), kNumeroTesti + kNumeroOpzioni + kNumeroSpunte + kNumeroListe);
        QSet<QString> visti;
        for (const Controllo& c : tutti) {
            const NomeUmano n = partiNome(c);
            const QString nome = n.testo();
            // A name made of the page alone would not tell the user which control is meant, so a
            // frame or a label is required.
            QVERIFY2(!n.cornici.isEmpty() || !n.etichetta.isEmpty(), qPrintable(nome));
            QVERIFY2(!visti.contains(nome), qPrintable(nomeControllo(c) + ": " + nome));
            visti.insert(nome);
        }
        // The choices go into the same set as the controls, so they must differ from those and
        // from one another.
        for (int s = 0; s < kNumeroScelte; ++s) {
            const QString nome = nomeUmanoScelta(s);
            QVERIFY2(!visti.contains(nome), qPrintable(nome));
            visti.insert(nome);
        }
    }

    // numero is the array index plus one, so txtAllarme(2) gives 3, and 0 means that the control
    // has no index.
    void nomi_data() {
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("unita");
        QTest::newRow("event code row from its index")
            << "txtAllarme(2)"
            << "Trasmissione digitale \u203a Codici evento \u203a Ingresso 3 \u203a Allarme" << 3
            << "";
        // txtRipristino ends at index 10, so this row has an alarm code only, yet it is named and
        // numbered like the others.
        QTest::newRow("the row without a restore code")
            << "txtAllarme(11)"
            << "Trasmissione digitale \u203a Codici evento \u203a Test periodico di "
               "sopravvivenza \u203a Allarme"
            << 12 << "";
        QTest::newRow("filler dots left out") << "txtNome"
                                              << "Dati utente \u203a Cognome e Nome" << 0 << "";
        QTest::newRow("the last dot of an abbreviation kept")
            << "txtCap"
            << "Dati utente \u203a C.A.P." << 0 << "";
        // The 2 belongs to the control's own name and is not an index, so it shows in the text
        // while numero stays 0.
        QTest::newRow("two fields on one label")
            << "txtTelefono2"
            << "Dati utente \u203a Numeri Telefono 2" << 0 << "";
        QTest::newRow("frame as the only caption, blanks made one")
            << "txtCentrale(1)"
            << "Trasmissione digitale \u203a Numeri telefonici di centrale \u203a Numero "
               "Centrale 2 (alternativo a Centrale1)"
            << 2 << "";
        QTest::newRow("flag of a phone number")
            << "chkSL(7)"
            << "Numeri fonia e SMS \u203a Numeri telefonici fonia e SMS \u203a Numero 8 \u203a "
               "Associazione messaggi fonia e SMS \u203a SMS AL"
            << 8 << "";
        // The unit is returned apart and does not appear in the name.
        QTest::newRow("unit of measure")
            << "txtAttesaChiamata"
            << "Accesso remoto \u203a Risposta a chiamata su linea urbana \u203a Funzione "
               "risposta al primo squillo \u203a Attesa max. seconda chiamata"
            << 0 << "sec";
        QTest::newRow("label numbered by the index")
            << "txtNumeroRemoto(2)"
            << "Accesso remoto \u203a Risposta a chiamata su linea cellulare \u203a Numeri "
               "abilitati alla chiamata remota \u203a Numero telefonico 3"
            << 3 << "";
        QTest::newRow("option button")
            << "optPulse"
            << "Altri parametri \u203a Tipo selezione linea urbana \u203a Decadica" << 0 << "";
        QTest::newRow("hidden frame still named")
            << "optLenta"
            << "Trasmissione digitale \u203a Parametri trasmissione digitale \u203a Trasmissione "
               "dati via cellulare \u203a Protocollo Koraline"
            << 0 << "";
        QTest::newRow("list")
            << "cmbSegnalazione3"
            << "Altri parametri \u203a Sequenza di invio delle segnalazioni \u203a Terza "
               "segnalazione"
            << 0 << "";
    }
    void nomi() {
        QFETCH(QString, controllo);
        QFETCH(QString, nome);
        QFETCH(int, numero);
        QFETCH(QString, unita);
        const auto c = trovaControllo(controllo);
        // QVERIFY leaves the function on failure, so c is dereferenced only when a control was
        // found.
        QVERIFY(c);
        const NomeUmano n = partiNome(*c);
        QCOMPARE(n.testo(), nome);
        QCOMPARE(n.numero, numero);
        QCOMPARE(n.unita, unita);
    }

    // The name of a choice stops at the frame, where that of a single button goes on to its
    // caption. The captions come from didascaliaOpzione and tell the two states apart.
    void sceltaSenzaPulsante() {
        QCOMPARE(nomeUmanoScelta(scelta(Opzione::optScOn)),
                 QStringLiteral("Altri parametri \u203a Funzione \"controllo credito\""));
        QCOMPARE(didascaliaOpzione(Opzione::optScOn), QStringLiteral("Abilitata"));
        QCOMPARE(didascaliaOpzione(Opzione::optScOff), QStringLiteral("Disabilitata"));
    }
};

QTEST_APPLESS_MAIN(TestNomiUmani)
#include "test_nomi_umani.moc"
