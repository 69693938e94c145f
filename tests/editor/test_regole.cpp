/*
 * Tests the rules for text fields in two stages: which characters a field class lets in, and how a
 * finished text is put right. filtraCarattere judges one typed character and may replace it,
 * filtraTesto sifts a whole string, and testoCorretto applies padding or a limit. Each table row
 * is an independent call, so no state passes between rows and their order doesn't matter.
 */
#include "Regole.h"

#include <QTest>

using namespace editor;

// QFETCH and addColumn carry these enums as meta-types. The macro has to stand at global scope,
// hence the qualified names.
Q_DECLARE_METATYPE(editor::Classe)
Q_DECLARE_METATYPE(editor::Correzione)

class TestRegole : public QObject {
    Q_OBJECT
private slots:
    void filtri_data() {
        QTest::addColumn<Classe>("classe");
        QTest::addColumn<QString>("digitato");
        QTest::addColumn<QString>("inserito"); // empty: refused
        // Three outcomes are told apart: taken as typed, taken in another form, or refused. A 0 is
        // taken by Cifre but refused by UnaCifra, which still takes 9.
        QTest::newRow("digits take 0") << Classe::Cifre << "0"
                                       << "0";
        QTest::newRow("digits refuse P") << Classe::Cifre << "P"
                                         << "";
        QTest::newRow("digits refuse p") << Classe::Cifre << "p"
                                         << "";
        QTest::newRow("digits refuse letter") << Classe::Cifre << "a"
                                              << "";
        QTest::newRow("digits refuse blank") << Classe::Cifre << " "
                                             << "";
        QTest::newRow("one digit refuses 0") << Classe::UnaCifra << "0"
                                             << "";
        QTest::newRow("one digit takes 9") << Classe::UnaCifra << "9"
                                           << "9";
        // Lower case is converted, not refused, when its capital belongs to the class: p becomes P
        // and b becomes B, while g stays out because G does too.
        QTest::newRow("P class turns p") << Classe::CifreEP << "p"
                                         << "P";
        QTest::newRow("P class takes P") << Classe::CifreEP << "P"
                                         << "P";
        QTest::newRow("P class refuses Q") << Classe::CifreEP << "Q"
                                           << "";
        QTest::newRow("hex turns b") << Classe::Esadecimale << "b"
                                     << "B";
        QTest::newRow("hex takes F") << Classe::Esadecimale << "F"
                                     << "F";
        QTest::newRow("hex refuses G") << Classe::Esadecimale << "G"
                                       << "";
        QTest::newRow("hex refuses g") << Classe::Esadecimale << "g"
                                       << "";
        QTest::newRow("hex refuses blank") << Classe::Esadecimale << " "
                                           << "";
        QTest::newRow("free takes anything")
            << Classe::Libero << QString(QChar(0x20AC)) << QString(QChar(0x20AC));
        // "ÿ" is the unit's fill byte: a text the unit holds would end there.
        QTest::newRow("unit text refuses ÿ") << Classe::LiberoPeriferica << "\u00ff"
                                             << "";
        QTest::newRow("unit text takes Ÿ") << Classe::LiberoPeriferica << "\u0178"
                                           << "\u0178";
        QTest::newRow("user data take ÿ") << Classe::Libero << "\u00ff"
                                          << "\u00ff";
        QTest::newRow("free takes tab") << Classe::Libero << "\t"
                                        << "\t";
        QTest::newRow("digits refuse tab") << Classe::Cifre << "\t"
                                           << "";
        // UnaCifra lets backspace through, while Cifre refuses the tab above: control characters
        // are not all treated alike.
        QTest::newRow("backspace always") << Classe::UnaCifra << "\b"
                                          << "\b";
    }
    void filtri() {
        QFETCH(Classe, classe);
        QFETCH(QString, digitato);
        QFETCH(QString, inserito);
        // at(0) needs a non-empty digitato, so a row may leave inserito empty but not the typed
        // text.
        const auto r = filtraCarattere(classe, digitato.at(0));
        QCOMPARE(r.has_value(), !inserito.isEmpty());
        if (r)
            QCOMPARE(QString(*r), inserito);
    }

    void testoIncollato() {
        // Plus, blank and hyphen are dropped and p becomes P, while the rest keeps its order:
        // unwanted characters don't reject the whole paste.
        QCOMPARE(filtraTesto(Classe::CifreEP, QStringLiteral("+39 p0123-45")),
                 QStringLiteral("39P012345"));
        // A backspace inside a string is dropped, unlike one typed alone: 3 stays, a becomes A,
        // and neither the backspace nor z reaches the result.
        QCOMPARE(filtraTesto(Classe::Esadecimale, QStringLiteral("3a\bz")), QStringLiteral("3A"));
    }

    void correzioni_data() {
        QTest::addColumn<Correzione>("correzione");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("corretto");
        QTest::newRow("code 7") << Correzione::ZeriASinistra << "7"
                                << "0007";
        // Padding fills up to four characters, so an empty code becomes 0000 and 9876 is left as
        // it is.
        QTest::newRow("code empty") << Correzione::ZeriASinistra << ""
                                    << "0000";
        QTest::newRow("code 3 digits") << Correzione::ZeriASinistra << "123"
                                       << "0123";
        QTest::newRow("code 4 digits") << Correzione::ZeriASinistra << "9876"
                                       << "9876";
        // Empty stays empty under Massimo15 and Massimo90 but becomes 0 under Massimo240. A change
        // to one limit must keep that difference.
        QTest::newRow("rings empty") << Correzione::Massimo15 << ""
                                     << "";
        QTest::newRow("rings 16") << Correzione::Massimo15 << "16"
                                  << "15";
        // The number is rewritten without leading zeros even when it is in range: 05 gives 5, and
        // 00 keeps one 0.
        QTest::newRow("rings 05") << Correzione::Massimo15 << "05"
                                  << "5";
        QTest::newRow("rings 00") << Correzione::Massimo15 << "00"
                                  << "0";
        QTest::newRow("rings 15") << Correzione::Massimo15 << "15"
                                  << "15";
        QTest::newRow("wait 91") << Correzione::Massimo90 << "91"
                                 << "90";
        QTest::newRow("wait 90") << Correzione::Massimo90 << "90"
                                 << "90";
        QTest::newRow("wait empty") << Correzione::Massimo90 << ""
                                    << "";
        QTest::newRow("test empty") << Correzione::Massimo240 << ""
                                    << "0";
        QTest::newRow("test 007") << Correzione::Massimo240 << "007"
                                  << "7";
        QTest::newRow("test 999") << Correzione::Massimo240 << "999"
                                  << "240";
        QTest::newRow("test 240") << Correzione::Massimo240 << "240"
                                  << "240";
        QTest::newRow("test 241") << Correzione::Massimo240 << "241"
                                  << "240";
        // Nessuna doesn't normalise: 0012 keeps the zeros that the limits would strip.
        QTest::newRow("none") << Correzione::Nessuna << "0012"
                              << "0012";
    }
    void correzioni() {
        QFETCH(Correzione, correzione);
        QFETCH(QString, testo);
        QFETCH(QString, corretto);
        QCOMPARE(testoCorretto(correzione, testo), corretto);
    }
};

QTEST_APPLESS_MAIN(TestRegole)
#include "test_regole.moc"
