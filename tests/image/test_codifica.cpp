/*
 * Checks the small conversions between parameter values and image bytes: single hexadecimal
 * digits, and the two bytes that pack the 14 association boxes of a phone number. The boxes are
 * compared as a text of 0 and 1, so one row describes both directions, from boxes to bytes and
 * back.
 */
#include "AssociazioneMessaggi.h"
#include "Codifica.h"
#include "TabellaBlocchi.h"

#include <QTest>

using editor::DatiProgrammazione;
using editor::Spunta;

namespace {

// The 14 boxes of a phone number as a text of 0 and 1, chkF1 first.
QString caselle(const DatiProgrammazione& d, int numero) {
    QString r;
    // Box s becomes character s, so positions 0 to 7 belong to the first byte and 8 to 13 to the
    // second.
    for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
        r += d.spuntata(Spunta(s), numero) ? QLatin1Char('1') : QLatin1Char('0');
    return r;
}

} // namespace

class TestCodifica : public QObject {
    Q_OBJECT
private slots:
    // Only 0 to 15 have a digit; values outside, negative ones included, give an empty text and
    // not a substitute character.
    void ConvertiStr_data() {
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("cifra");
        QTest::newRow("0") << 0 << QStringLiteral("0");
        QTest::newRow("9") << 9 << QStringLiteral("9");
        QTest::newRow("10") << 10 << QStringLiteral("A");
        QTest::newRow("15") << 15 << QStringLiteral("F");
        QTest::newRow("16") << 16 << QString();
        QTest::newRow("-1") << -1 << QString();
        QTest::newRow("254") << 254 << QString();
    }
    void ConvertiStr() {
        QFETCH(int, valore);
        QFETCH(QString, cifra);
        QCOMPARE(image::ConvertiStr(valore), cifra);
    }

    // Only upper case A to F count as letters. Anything else gives 0, so the result alone cannot
    // tell "0" from an unknown or empty text.
    void Valore_data() {
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<int>("valore");
        QTest::newRow("0") << QStringLiteral("0") << 0;
        QTest::newRow("7") << QStringLiteral("7") << 7;
        QTest::newRow("A") << QStringLiteral("A") << 10;
        QTest::newRow("F") << QStringLiteral("F") << 15;
        QTest::newRow("f") << QStringLiteral("f") << 0;
        QTest::newRow("G") << QStringLiteral("G") << 0;
        QTest::newRow("P") << QStringLiteral("P") << 0;
        QTest::newRow("vuoto") << QString() << 0;
    }
    void Valore() {
        QFETCH(QString, carattere);
        QFETCH(int, valore);
        QCOMPARE(image::Valore(carattere), valore);
    }

    // Boxes ticked, chkF1 first, and the two bytes they give; decoding the bytes, from either
    // state of the boxes, gives the same boxes back.
    void associazioni_data() {
        QTest::addColumn<QString>("spuntate");
        QTest::addColumn<int>("byte1");
        QTest::addColumn<int>("byte2");
        // A ticked box clears its bit, starting from the highest. The second byte has six boxes,
        // so its two low bits stay 1 and all ticked gives 0 and 3.
        QTest::newRow("tutte") << QStringLiteral("11111111111111") << 0 << 3;
        QTest::newRow("nessuna") << QStringLiteral("00000000000000") << 255 << 255;
        QTest::newRow("Fonia 1") << QStringLiteral("10000000000000") << 0x7F << 255;
        QTest::newRow("SMS 4") << QStringLiteral("00000001000000") << 0xFE << 255;
        QTest::newRow("SMS 5") << QStringLiteral("00000000100000") << 255 << 0x7F;
        // The last box is the sixth of the second byte, which is bit 2: 255 - 4 = 0xFB.
        QTest::newRow("SMS AL") << QStringLiteral("00000000000001") << 255 << 0xFB;
        QTest::newRow("fonia sola") << QStringLiteral("11110000000000") << 0x0F << 255;
        QTest::newRow("SMS soli") << QStringLiteral("00001111111111") << 0xF0 << 3;
    }
    void associazioni() {
        QFETCH(QString, spuntate);
        QFETCH(int, byte1);
        QFETCH(int, byte2);
        // Not the first number, so that the one before it can be checked for stray changes.
        const int numero = 6;
        DatiProgrammazione dati;
        for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
            dati.setSpunta(Spunta(s), numero,
                           spuntate[s] == QLatin1Char('1') ? editor::Spuntato
                                                           : editor::NonSpuntato);
        QCOMPARE(int(image::AssociazioneMessaggi1(dati, numero)), byte1);
        QCOMPARE(int(image::AssociazioneMessaggi2(dati, numero)), byte2);
        // The ticks of one number must not show in the bytes of its neighbour.
        QCOMPARE(int(image::AssociazioneMessaggi1(dati, numero - 1)), 255);

        // Decoding has to clear boxes as well as tick them, which a single starting state would
        // not show.
        for (editor::StatoSpunta prima : {editor::Spuntato, editor::NonSpuntato}) {
            DatiProgrammazione letti;
            for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
                letti.setSpunta(Spunta(s), numero, prima);
            image::AggiornaAssociazioneMessaggi1(letti, numero, static_cast<unsigned char>(byte1));
            image::AggiornaAssociazioneMessaggi2(letti, numero, static_cast<unsigned char>(byte2));
            QCOMPARE(caselle(letti, numero), spuntate);
            QCOMPARE(caselle(letti, numero - 1), QStringLiteral("00000000000000"));
        }
    }

    // Bits 0 and 1 of the second byte stand for no box: 252 differs from 255 only there and reads
    // the same, as 0 does with 3.
    void bitBassiDelSecondoByteIgnorati_data() {
        QTest::addColumn<int>("byte2");
        QTest::addColumn<QString>("spuntate");
        QTest::newRow("252 come 255") << 252 << QStringLiteral("000000");
        QTest::newRow("255") << 255 << QStringLiteral("000000");
        QTest::newRow("0 come 3") << 0 << QStringLiteral("111111");
        QTest::newRow("3") << 3 << QStringLiteral("111111");
    }
    void bitBassiDelSecondoByteIgnorati() {
        QFETCH(int, byte2);
        QFETCH(QString, spuntate);
        DatiProgrammazione dati;
        image::AggiornaAssociazioneMessaggi2(dati, 0, static_cast<unsigned char>(byte2));
        QCOMPARE(caselle(dati, 0).mid(8), spuntate);
        // The second byte must leave the eight boxes of the first one alone, even when it ticks
        // all its own.
        QCOMPARE(caselle(dati, 0).left(8), QStringLiteral("00000000"));
    }
};

QTEST_APPLESS_MAIN(TestCodifica)
#include "test_codifica.moc"
