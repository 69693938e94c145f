/*
 * Checks the code lists and the small functions that lead from a list row and a destination to a
 * stored value. Rows have the form blank, code, separator, text; RecuperaCodice takes the code
 * back out, RecuperaZona gives the character for an event number, and campoCodice maps a
 * destination to a field. scriviCodiceScelto works on the record itself, and the final test holds
 * it to writing nothing when the format or the destination has no place for a code.
 */
#include "ListeCodici.h"
#include "SceltaCodice.h"

#include <QTest>

using namespace editor;

class TestListeCodici : public QObject {
    Q_OBJECT
private slots:
    void righe_data() {
        QTest::addColumn<QStringList>("lista");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("testo");
        const QStringList principali = CaricaCodiciPrincipaliContactID();
        const QStringList tutti = CaricaCodiciContactID();
        const QStringList altri = CaricaCodiciEvento();
        QTest::newRow("main first") << principali << 12 << 0 << " 100  -  Soccorso medico";
        QTest::newRow("main theft") << principali << 12 << 3 << " 130  -  Furto";
        QTest::newRow("main on/off") << principali << 12 << 9 << " 400  -  Acceso / Spento";
        QTest::newRow("main last") << principali << 12 << 11 << " 602  -  Test report periodico";
        // Texts are compared letter for letter, spelling included, so a reworded row in the lists
        // needs the same change here.
        QTest::newRow("full slip 102") << tutti << 51 << 2 << " 102  -  Manacata comunicazione";
        QTest::newRow("full apostrophe") << tutti << 51 << 6 << " 113  -  Flusso d'acqua";
        QTest::newRow("full slip 138") << tutti << 51 << 22 << " 138  -  Alalrme vicino";
        QTest::newRow("full right column top")
            << tutti << 51 << 24 << " 141  -  Circuito interrogaz. aperto";
        QTest::newRow("full slash") << tutti << 51 << 32 << " 401  -  A/S da parte dell'utente";
        QTest::newRow("full last") << tutti << 51 << 50 << " 604  -  Prova incendio";
        QTest::newRow("other first") << altri << 16 << 0 << " 0  -  Test report periodico";
        QTest::newRow("other A") << altri << 16 << 10 << " A  -  Test report periodico";
        QTest::newRow("other last") << altri << 16 << 15 << " F  -  Allarme generico";
    }
    void righe() {
        QFETCH(QStringList, lista);
        QFETCH(int, righe);
        QFETCH(int, riga);
        QFETCH(QString, testo);
        QCOMPARE(lista.size(), righe);
        QCOMPARE(lista.at(riga), testo);
    }

    // The short Contact ID list is a selection of the full one: same codes, same words, same order.
    void principaliTraTutti() {
        const QStringList tutti = CaricaCodiciContactID();
        qsizetype da = 0;
        for (const QString& riga : CaricaCodiciPrincipaliContactID()) {
            // Searching from the row after the last match enforces the order: a match at 3 starts
            // the next search at 4, so a row that comes earlier in the full list isn't found.
            const qsizetype trovata = tutti.indexOf(riga, da);
            QVERIFY2(trovata >= 0, qPrintable(riga));
            da = trovata + 1;
        }
    }

    void codiciCrescenti() {
        for (const QStringList& lista : {CaricaCodiciContactID(), CaricaCodiciEvento()}) {
            for (int i = 1; i < lista.size(); ++i) {
                // Base 16 lets one comparison serve both lists: 9 comes before A, which is 10, and
                // codes of three digits keep their order when read as hex. Strictly less also
                // rules out duplicates.
                const int prima = RecuperaCodice(lista.at(i - 1)).toInt(nullptr, 16);
                QVERIFY2(prima < RecuperaCodice(lista.at(i)).toInt(nullptr, 16),
                         qPrintable(lista.at(i)));
            }
        }
    }

    void recuperaCodice_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("codice");
        QTest::newRow("three digits") << " 130  -  Furto"
                                      << "130";
        QTest::newRow("letter") << " A  -  Test report periodico"
                                << "A";
        QTest::newRow("slash in text") << " 134  -  Entrata/Uscita"
                                       << "134";
        // The cut is at the first hyphen, not the last: the code is 9 although the text holds
        // another. With no hyphen the whole row is trimmed, so 7 comes out.
        QTest::newRow("hyphen in text") << " 9  -  Assenza - rete"
                                        << "9";
        QTest::newRow("no hyphen") << "  7 "
                                   << "7";
        QTest::newRow("empty") << ""
                               << "";
    }
    void recuperaCodice() {
        QFETCH(QString, riga);
        QFETCH(QString, codice);
        QCOMPARE(RecuperaCodice(riga), codice);
    }

    void recuperaZona_data() {
        QTest::addColumn<int>("zona");
        QTest::addColumn<QString>("carattere");
        // Numbers count from 1 and the result is one character, so digits come round again after
        // 9: 10 gives 1, 11 gives 2 and 12 gives 0. At 0 and 13, just outside the range, the
        // result is empty.
        QTest::newRow("input 1") << 1 << "1";
        QTest::newRow("input 8") << 8 << "8";
        QTest::newRow("battery") << 9 << "9";
        QTest::newRow("line") << 10 << "1";
        QTest::newRow("cellular") << 11 << "2";
        QTest::newRow("periodic test") << 12 << "0";
        QTest::newRow("below") << 0 << "";
        QTest::newRow("above") << 13 << "";
    }
    void recuperaZona() {
        QFETCH(int, zona);
        QFETCH(QString, carattere);
        QCOMPARE(RecuperaZona(zona), carattere);
    }

    void destinazioni_data() {
        QTest::addColumn<int>("destinazione");
        QTest::addColumn<QString>("campo"); // empty: no field
        // Alarms take 0 to 11 and restores 100 to 110. The periodic test has an alarm field but no
        // restore field, so 111 has none although 11 does.
        QTest::newRow("first alarm") << 0 << "txtAllarme(0)";
        QTest::newRow("periodic test alarm") << 11 << "txtAllarme(11)";
        QTest::newRow("past the alarms") << 12 << "";
        QTest::newRow("gap") << 99 << "";
        QTest::newRow("first restore") << 100 << "txtRipristino(0)";
        QTest::newRow("cellular restore") << 110 << "txtRipristino(10)";
        QTest::newRow("periodic test restore") << 111 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void destinazioni() {
        QFETCH(int, destinazione);
        QFETCH(QString, campo);
        const auto c = campoCodice(destinazione);
        QCOMPARE(c.has_value(), !campo.isEmpty());
        if (c)
            QCOMPARE(nomeControllo(c->testo, c->indice), campo);
    }

    // A destination without a field must not spill into the parameter stored next to it.
    void nienteScrittoSenzaCampoOFormato_data() {
        QTest::addColumn<int>("formato");
        QTest::addColumn<int>("destinazione");
        // In each row one thing stands in the way: here destination 2 is a valid field but there
        // is no format, while the two rows below have a usable format and a destination without a
        // field.
        QTest::newRow("format none") << kFormatoNessuno << 2;
        QTest::newRow("restore of periodic test") << 2 << 111;
        QTest::newRow("past the alarms") << kFormatoContactID << 12;
    }
    void nienteScrittoSenzaCampoOFormato() {
        QFETCH(int, formato);
        QFETCH(int, destinazione);
        DatiProgrammazione dati;
        dati.setIndice(Lista::cmbFormatoDati, formato);
        dati.setModificato(false);
        const Valori prima = dati.valori();
        QVERIFY(!scriviCodiceScelto(dati, destinazione, QStringLiteral(" 1  -  Incendio")));
        QVERIFY(dati.valori() == prima);
        QVERIFY(!dati.modificato());
    }
};

QTEST_GUILESS_MAIN(TestListeCodici)
#include "test_liste_codici.moc"
