/*
 * Checks the bytes that image::costruisciImmagine makes from a DatiProgrammazione. Two tests
 * compare whole images, block by block, with the fixture's expected ones, and a third checks that
 * building leaves the data alone and gives the same result twice. The table-driven casiLimite
 * covers the details: a row carries a Preparazione, the function that makes one change to fresh
 * data, and the bytes and block length that must follow.
 */
#include "CostruisciImmagine.h"
#include "Fixture.h"

#include <QTest>

#include <functional>

using editor::DatiProgrammazione;
using editor::Lista;
using editor::Opzione;
using editor::Spunta;
using editor::Testo;
using fixture::byte;
using fixture::ff;

using Preparazione = std::function<void(DatiProgrammazione&)>;
// Lets QTest keep the function in a table column and QFETCH take it out again. The macro has to
// stand at global scope, so the alias is declared outside the unnamed namespace.
Q_DECLARE_METATYPE(Preparazione)

namespace {

// Stops at the first differing block. QVERIFY2 returns from this helper only, so a caller with
// further steps after it would still run them.
void confrontaBlocchi(const image::ImmagineMemoria& ottenuta,
                      const image::ImmagineMemoria& attesa) {
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const QByteArray o = ottenuta[n].toHex(' ');
        const QByteArray a = attesa[n].toHex(' ');
        QVERIFY2(o == a, qPrintable(QStringLiteral("blocco %1\n   ottenuto %2\n   atteso   %3")
                                        .arg(n)
                                        .arg(QLatin1String(o), QLatin1String(a))));
    }
}

// Captures by value, because the row runs in casiLimite, long after these arguments are gone.
Preparazione testo(Testo t, int indice, const QString& s) {
    return [=](DatiProgrammazione& d) { d.setTesto(t, indice, s); };
}

Preparazione opzioni(std::initializer_list<Opzione> o) {
    // The copy is needed: an initializer_list does not keep its elements alive until the stored
    // function runs.
    const QList<Opzione> lista(o);
    return [=](DatiProgrammazione& d) {
        for (Opzione x : lista)
            d.seleziona(x);
    };
}

// numero counts from 0 and phone number blocks start at 4, so numero 3 shows up in block 7.
Preparazione spunte(int numero, std::initializer_list<Spunta> s) {
    const QList<Spunta> lista(s);
    return [=](DatiProgrammazione& d) {
        for (Spunta x : lista)
            d.setSpunta(x, numero, editor::Spuntato);
    };
}

Preparazione tutteSpuntate(int numero, editor::StatoSpunta stato) {
    return [=](DatiProgrammazione& d) {
        for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
            d.setSpunta(Spunta(s), numero, stato);
    };
}

} // namespace

class TestCostruisciImmagine : public QObject {
    Q_OBJECT
private slots:
    void nuovaProgrammazione() {
        DatiProgrammazione dati;
        // Fills the fields first, so that anything Cancella_Dati fails to reset differs from the
        // new image.
        fixture::preparaLimiti(dati);
        dati.Cancella_Dati();
        confrontaBlocchi(image::costruisciImmagine(dati), fixture::immagineNuovo());
    }

    void ogniCampoAlLimite() {
        DatiProgrammazione dati;
        fixture::preparaLimiti(dati);
        QCOMPARE(dati.indice(Lista::cmbSegnalazione1), 2);
        QCOMPARE(dati.indice(Lista::cmbSegnalazione2), 1);
        QCOMPARE(dati.indice(Lista::cmbSegnalazione3), 0);
        confrontaBlocchi(image::costruisciImmagine(dati), fixture::immagineLimiti());
    }

    void nonCambiaIDatiEDueVolteDaLaStessaImmagine() {
        DatiProgrammazione dati;
        fixture::preparaLimiti(dati);
        // Clears the flag after the filling, so that a flag raised at the end can only come from
        // building the image.
        dati.setModificato(false);
        const editor::Valori prima = dati.valori();
        const image::ImmagineMemoria una = image::costruisciImmagine(dati);
        QVERIFY(una == image::costruisciImmagine(dati));
        QVERIFY(dati.valori() == prima);
        QVERIFY(!dati.modificato());
    }

    // Starting from a new programming, one change, and the bytes it must give.
    void casiLimite_data() {
        QTest::addColumn<Preparazione>("prepara");
        QTest::addColumn<int>("blocco");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("attesi");
        QTest::addColumn<int>("lunghezzaBlocco");

        // The parameter types turn plain lambdas into Preparazione before they reach the row; the
        // stream order must follow the columns above.
        const auto riga = [](const char* nome, Preparazione p, int blocco, int offset,
                             QByteArray attesi, int lunghezza) {
            QTest::newRow(nome) << p << blocco << offset << attesi << lunghezza;
        };
        const QString diciotto = QStringLiteral("123456789012345678");

        // An empty count is stored as FF, which keeps it apart from a real 0 in the next row.
        riga("conteggio vuoto", testo(Testo::txtNumeroSquilli, 0, QString()), 3, 0, ff(1), 23);
        riga("conteggio 0", testo(Testo::txtNumeroSquilli, 0, QStringLiteral("0")), 3, 0, byte({0}),
             23);
        // Too large for a byte: cutting 999 to its low byte would give 231, and the 256 of the
        // next row would give 0. Both must become 240.
        riga("999 non corretto diventa 240", testo(Testo::txtTestGsm, 0, QStringLiteral("999")), 3,
             18, byte({240}), 23);
        riga("256 non corretto diventa 240",
             testo(Testo::txtTestPeriodico, 0, QStringLiteral("256")), 3, 9, byte({240}), 23);
        // Byte 1 is the answer setting, 1 for disabled; byte 2, the wait, must then be emptied to
        // FF.
        riga("attesa svuotata dalla risposta disabilitata",
             opzioni({Opzione::optRispostaDisabilitata}), 3, 1, byte({1, 255}), 23);

        // The code ends block 2 without fill, one byte per digit from offset 16: four digits make
        // 20 bytes, one makes 17, none makes 16. Leading zeros count as digits.
        riga("codice di zeri", testo(Testo::txtCodice, 0, QStringLiteral("0000")), 2, 16,
             byte({0, 0, 0, 0}), 20);
        riga("codice di una cifra", testo(Testo::txtCodice, 0, QStringLiteral("7")), 2, 16,
             byte({7}), 17);
        riga("codice vuoto", testo(Testo::txtCodice, 0, QString()), 2, 6,
             byte({7, 3, 9, 5}) + ff(6), 16);
        riga("codice di blocco vuoto", testo(Testo::txtCodiceBlocco, 0, QString()), 2, 0, ff(6),
             20);
        // The PC code has a fixed ten bytes, 6 to 15, so two digits are followed by eight FF.
        riga("codice PC corto", testo(Testo::txtCodicePC, 0, QStringLiteral("12")), 2, 6,
             byte({1, 2}) + ff(8), 20);

        // An event takes three bytes, one per hexadecimal digit, then FF. Index 10 therefore
        // starts at byte 30 and index 11 at byte 33.
        riga("evento 3A", testo(Testo::txtAllarme, 0, QStringLiteral("3A")), 23, 0,
             byte({3, 10, 255}), 36);
        riga("evento E", testo(Testo::txtRipristino, 10, QStringLiteral("E")), 24, 30,
             byte({14, 255, 255}), 33);
        // Only the capital letter counts as a digit: a lower-case one gives 0, not 10.
        riga("evento minuscolo", testo(Testo::txtAllarme, 11, QStringLiteral("a")), 23, 33,
             byte({0, 255, 255}), 36);
        riga("evento vuoto", testo(Testo::txtAllarme, 5, QString()), 23, 15, ff(3), 36);

        riga("18 cifre in un campo di 20", testo(Testo::txtCentrale, 3, diciotto), 1, 60,
             QByteArray("123456789012345678") + ff(2), 80);
        // The 18 digits fill bytes 0 to 17; the two FF after them are the association bytes with
        // nothing ticked.
        riga("18 cifre prima delle associazioni", testo(Testo::txtNumero, 2, diciotto), 6, 0,
             QByteArray("123456789012345678") + byte({255, 255}), 20);
        riga("numero corto", testo(Testo::txtNumeroRemoto, 1, QStringLiteral("P1")), 25, 20,
             QByteArray("P1") + ff(18), 60);

        // A tick clears its bit. Fourteen bits go to 0 and the two lowest of the second byte stay
        // 1, hence 00 03.
        riga("tutte le associazioni", tutteSpuntate(0, editor::Spuntato), 4, 18, byte({0, 3}), 20);
        riga("grigio conta come spuntato", tutteSpuntate(7, editor::Grigio), 11, 18, byte({0, 3}),
             20);
        // FF without bit 7 is 7F, and FF without bit 2 is FB.
        riga("Fonia 1 e SMS AL", spunte(3, {Spunta::chkF1, Spunta::chkSL}), 7, 18,
             byte({0x7F, 0xFB}), 20);
        // Neighbouring boxes on either side of the byte boundary: bit 0 of the first byte and bit
        // 7 of the second.
        riga("SMS 4 e SMS 5", spunte(5, {Spunta::chkS4, Spunta::chkS5}), 9, 18, byte({0xFE, 0x7F}),
             20);
        riga("SMS BS", spunte(1, {Spunta::chkSB}), 5, 18, byte({0xFF, 0xF7}), 20);

        // The line tone check is coded the other way round from the other choices.
        riga("toni abilitati", opzioni({}), 3, 11, byte({1}), 23);
        riga("risposta abilitata", opzioni({}), 3, 1, byte({0}), 23);
        riga("toni disabilitati", opzioni({Opzione::optDisabilitato}), 3, 11, byte({0}), 23);
        riga("credito disabilitato", opzioni({}), 3, 20, byte({0}), 23);
        riga("credito abilitato", opzioni({Opzione::optScOn}), 3, 20, byte({1}), 23);
        riga(
            "credito con messaggio sempre",
            [](DatiProgrammazione& d) {
                d.seleziona(Opzione::optScOn);
                d.setSpunta(Spunta::chkScarsoCredito, editor::Spuntato);
            },
            3, 20, byte({2}), 23);
        // Here the list index is stored as it is, while index 1 of cmbSegnalazione1 below is
        // stored as 2.
        riga(
            "Surgard", [](DatiProgrammazione& d) { d.setIndice(Lista::cmbFormatoDati, 5); }, 3, 5,
            byte({5}), 23);
        riga(
            "sequenza SMS, fonia, dati",
            [](DatiProgrammazione& d) { d.setIndice(Lista::cmbSegnalazione1, 1); }, 3, 14,
            byte({2, 3, 1}), 23);

        // Message i lies in block 12 + i, and the block is as long as its encoded text, with no
        // fill.
        riga("SMS di 80 caratteri", testo(Testo::txtSMS, 0, QString(80, QLatin1Char('x'))), 12, 0,
             QByteArray(80, 'x'), 80);
        riga("SMS vuoto", testo(Testo::txtSMS, 9, QString()), 21, 0, QByteArray(), 0);
        // The euro sign must take one byte, 80; in UTF-8 it would take three and the length would
        // not be 3.
        riga("SMS in Windows-1252", testo(Testo::txtSMS, 4, QStringLiteral("\u20AC \u00E0")), 16, 0,
             byte({0x80, 0x20, 0xE0}), 3);
        riga("SMS non rappresentabile", testo(Testo::txtSMS, 5, QStringLiteral("a\u03A9")), 17, 0,
             QByteArray("a?"), 2);
    }

    void casiLimite() {
        QFETCH(Preparazione, prepara);
        QFETCH(int, blocco);
        QFETCH(int, offset);
        QFETCH(QByteArray, attesi);
        QFETCH(int, lunghezzaBlocco);

        DatiProgrammazione dati;
        prepara(dati);
        const QByteArray contenuto = image::costruisciImmagine(dati)[blocco];
        // mid() gives fewer bytes when the block ends early, so a short block fails here as a
        // plain difference.
        QCOMPARE(contenuto.mid(offset, attesi.size()).toHex(' '), attesi.toHex(' '));
        // Catches what the slice cannot show, such as surplus bytes, and is the real check for the
        // empty message.
        QCOMPARE(contenuto.size(), lunghezzaBlocco);
    }
};

QTEST_APPLESS_MAIN(TestCostruisciImmagine)
#include "test_costruisci_immagine.moc"
