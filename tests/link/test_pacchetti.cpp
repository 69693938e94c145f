/*
 * Checks the functions that build, check and take apart the frames exchanged over the serial line.
 * Expected bytes are written out by hand for a few frames, then the same rules are checked over
 * the whole block table. A block frame is a letter, a length byte, a two-byte address with the
 * high byte first, the data and an XOR checksum. The length byte counts what follows it, checksum
 * included, and the checksum leaves out the letter. Tests with a "_data" twin run once per row of
 * its table.
 */
#include "Pacchetti.h"

#include <QTest>

using image::ImmagineMemoria;

namespace {

// Takes ints so that values above 127, such as 0xD0, can stand in a braced list without a
// narrowing error where char is signed.
QByteArray byte(std::initializer_list<int> valori) {
    QByteArray b;
    for (int v : valori)
        b.append(static_cast<char>(v));
    return b;
}

ImmagineMemoria immagineCon(int n, const QByteArray& contenuto) {
    ImmagineMemoria i;
    i[n] = contenuto;
    return i;
}

// As long as its length byte says: the letter, the length byte and what it counts.
bool lunghezzaGiusta(const QByteArray& f) {
    // The size test comes first because f[1] must exist. The cast keeps lengths above 127 from
    // turning negative where char is signed.
    return f.size() >= 2 && f.size() == static_cast<unsigned char>(f[1]) + 2;
}

} // namespace

class TestPacchetti : public QObject {
    Q_OBJECT
private slots:
    void frameCostruiti_data();
    void frameCostruiti();
    void calcolaCK_data();
    void calcolaCK();
    void estraiPacchetto_data();
    void estraiPacchetto();
    void ogniFrameCostruitoEIntegro();
    void unBitCambiatoSiVede();
    void riempimentoDelContenuto_data();
    void riempimentoDelContenuto();
    void contenutoDati_data();
    void contenutoDati();
};

void TestPacchetti::frameCostruiti_data() {
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("atteso");
    // Serves both as block content and as expected padding. Twenty equal bytes cancel out in the
    // XOR, so the checksums below depend on the length and address alone: 0x17 ^ 0x07 ^ 0xD0 =
    // 0xC0.
    const QByteArray ff20(20, '\xFF');
    QTest::newRow("scrittura blocco 27")
        << comunicazione::pacchettoScrittura(27, immagineCon(27, {}))
        << byte({0x53, 0x17, 0x07, 0xD0}) + ff20 + byte({0xC0});
    // 23 is 2 address bytes + 20 data bytes + 1 checksum; the address 1, 0 is 256, and 23 ^ 1 ^ 0
    // = 22.
    QTest::newRow("scrittura blocco 4")
        << comunicazione::pacchettoScrittura(4, immagineCon(4, ff20))
        << byte({83, 23, 1, 0}) + ff20 + byte({22});
    QTest::newRow("richiesta blocco 1")
        << comunicazione::pacchettoLettura(1, immagineCon(1, QByteArray(80, '\0')))
        << byte({76, 83, 0, 0}) + QByteArray(80, '\0') + byte({83});
    // Outputs are numbered from 0 in the call and from 1 in the frame. The byte after the output
    // number is 1 for on and 0 for off, and the checksum is 04 ^ 55 ^ 01 ^ 01 = 51.
    QTest::newRow("1 on") << comunicazione::AttivaUscita(0) << QByteArray::fromHex("540455010151");
    QTest::newRow("1 off") << comunicazione::DisattivaUscita(0)
                           << QByteArray::fromHex("540455010050");
    QTest::newRow("3 on") << comunicazione::AttivaUscita(2) << QByteArray::fromHex("540455030153");
    QTest::newRow("3 off") << comunicazione::DisattivaUscita(2)
                           << QByteArray::fromHex("540455030052");
    QTest::newRow("8 on") << comunicazione::AttivaUscita(7) << QByteArray::fromHex("540455080158");
    QTest::newRow("8 off") << comunicazione::DisattivaUscita(7)
                           << QByteArray::fromHex("540455080059");
}

void TestPacchetti::frameCostruiti() {
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, atteso);
    // Compared as spaced hex so that a failure shows readable bytes.
    QCOMPARE(frame.toHex(' '), atteso.toHex(' '));
}

// The packets here carry no checksum of their own: CalcolaCK gets what precedes it. With nothing
// after the letter the result is 0, the neutral value of XOR.
void TestPacchetti::calcolaCK_data() {
    QTest::addColumn<QByteArray>("pacchetto");
    QTest::addColumn<int>("ck");
    QTest::newRow("vuoto") << QByteArray() << 0;
    QTest::newRow("solo la lettera") << byte({0xFF}) << 0;
    QTest::newRow("la lettera non conta") << byte({0xFF, 0x12}) << 0x12;
    QTest::newRow("xor") << byte({'T', 4, 'U', 3, 1}) << 0x53;
    QTest::newRow("byte alti") << byte({0, 0xF0, 0x0F, 0xFF}) << 0;
}

void TestPacchetti::calcolaCK() {
    QFETCH(QByteArray, pacchetto);
    QFETCH(int, ck);
    QCOMPARE(comunicazione::CalcolaCK(pacchetto), ck);
}

// A frame is complete at length byte + 2 bytes: with a length of 3, four bytes must wait and five
// are enough. An incomplete stream has to stay as it was, so that later bytes can be appended to
// it. The 255 row also shows that extraction does not look at the checksum, since its last byte
// 'x' does not match.
void TestPacchetti::estraiPacchetto_data() {
    QTest::addColumn<QByteArray>("flusso");
    QTest::addColumn<QByteArray>("pacchetto"); // empty: not complete yet
    QTest::addColumn<QByteArray>("resto");
    QTest::newRow("vuoto") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("un byte") << byte({'S'}) << QByteArray() << byte({'S'});
    QTest::newRow("lunghezza 0, due byte") << byte({'S', 0}) << byte({'S', 0}) << QByteArray();
    QTest::newRow("uno in meno") << byte({'S', 3, 0, 0}) << QByteArray() << byte({'S', 3, 0, 0});
    QTest::newRow("esatto") << byte({'S', 3, 0, 0, 3}) << byte({'S', 3, 0, 0, 3}) << QByteArray();
    QTest::newRow("uno in più") << byte({'S', 3, 0, 0, 3, 'A'}) << byte({'S', 3, 0, 0, 3})
                                << byte({'A'});
    QTest::newRow("due frame") << byte({'S', 1, 1, 'S', 1, 1}) << byte({'S', 1, 1})
                               << byte({'S', 1, 1});
    QTest::newRow("lunghezza 255") << byte({'S', 255}) + QByteArray(255, 'x')
                                   << byte({'S', 255}) + QByteArray(255, 'x') << QByteArray();
}

void TestPacchetti::estraiPacchetto() {
    QFETCH(QByteArray, flusso);
    QFETCH(QByteArray, pacchetto);
    QFETCH(QByteArray, resto);
    // The call takes the frame off the front of flusso itself, which is why flusso is compared
    // with resto afterwards.
    const auto estratto = comunicazione::estraiPacchetto(flusso);
    QCOMPARE(estratto.has_value(), !pacchetto.isEmpty());
    if (estratto)
        QCOMPARE(*estratto, pacchetto);
    QCOMPARE(flusso, resto);
}

void TestPacchetti::ogniFrameCostruitoEIntegro() {
    ImmagineMemoria immagine;
    // Varies the content: blocks divisible by 7 are left empty, the others fall 0 to 4 bytes short
    // of their length. Padding is thus exercised at many sizes.
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        immagine[n] = QByteArray(n % 7 == 0 ? 0 : image::blocco(n).lunghezza - n % 5,
                                 static_cast<char>(n * 37));
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        for (const QByteArray& f : {comunicazione::pacchettoScrittura(n, immagine),
                                    comunicazione::pacchettoLettura(n, immagine)}) {
            QVERIFY2(comunicazione::VerificaCK(f), qPrintable(QString::number(n)));
            QVERIFY(lunghezzaGiusta(f));
            // The frame size follows the block's table length, not the stored content. The 5 extra
            // bytes are letter, length, two of address and checksum.
            QCOMPARE(f.size(), image::blocco(n).lunghezza + 5);
            const int indirizzo =
                static_cast<unsigned char>(f[2]) * 256 + static_cast<unsigned char>(f[3]);
            QCOMPARE(indirizzo, image::blocco(n).indirizzo);
        }
    }
    for (int i = 0; i < 8; ++i) {
        QVERIFY(comunicazione::VerificaCK(comunicazione::AttivaUscita(i)));
        QVERIFY(lunghezzaGiusta(comunicazione::DisattivaUscita(i)));
    }
}

void TestPacchetti::unBitCambiatoSiVede() {
    const QByteArray f = comunicazione::pacchettoScrittura(23, immagineCon(23, "prova"));
    for (qsizetype pos = 0; pos < f.size(); ++pos) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray g = f;
            g[pos] = static_cast<char>(g[pos] ^ (1 << bit));
            // A single flipped bit changes the XOR, even in the length byte or the checksum
            // itself. Only the letter at position 0 lies outside it, so a change there still
            // verifies.
            QCOMPARE(comunicazione::VerificaCK(g), pos == 0);
        }
    }
}

void TestPacchetti::riempimentoDelContenuto_data() {
    QTest::addColumn<QByteArray>("contenuto");
    QTest::addColumn<QByteArray>("campoDati");
    QTest::newRow("vuoto") << QByteArray() << QByteArray(20, '\xFF');
    QTest::newRow("corto") << QByteArray("abc") << QByteArray("abc") + QByteArray(17, '\xFF');
    // Zero bytes are content like any other and must not be replaced by the 0xFF padding.
    QTest::newRow("pieno") << QByteArray(20, '\x00') << QByteArray(20, '\x00');
    // Sending the excess would make the length byte lie about the frame.
    QTest::newRow("troppo lungo") << QByteArray(25, 'z') << QByteArray(20, 'z');
}

void TestPacchetti::riempimentoDelContenuto() {
    QFETCH(QByteArray, contenuto);
    QFETCH(QByteArray, campoDati);
    const QByteArray f = comunicazione::pacchettoScrittura(5, immagineCon(5, contenuto));
    // The data field starts at offset 4, behind the letter, the length byte and the two address
    // bytes.
    QCOMPARE(f.mid(4, 20), campoDati);
    QVERIFY(comunicazione::VerificaCK(f));
    QVERIFY(lunghezzaGiusta(f));
}

// The content lies between the address and the checksum, so a length byte of 5 leaves 5 - 3 = 2
// bytes. A length of 3 gives content that is present but empty; below 3 there is no room for
// address and checksum, and no value is returned. The checksum is not verified here: the first row
// ends in 0, while its XOR is 4.
void TestPacchetti::contenutoDati_data() {
    QTest::addColumn<QByteArray>("pacchetto");
    QTest::addColumn<bool>("presente");
    QTest::addColumn<QByteArray>("contenuto");
    QTest::newRow("normale") << byte({'S', 5, 0, 0, 'x', 'y', 0}) << true << QByteArray("xy");
    QTest::newRow("vuoto") << byte({'S', 3, 0, 0, 3}) << true << QByteArray();
    QTest::newRow("lunghezza 2") << byte({'S', 2, 0, 2}) << false << QByteArray();
    QTest::newRow("lunghezza 0") << byte({'S', 0}) << false << QByteArray();
    QTest::newRow("troppo corto") << byte({'S'}) << false << QByteArray();
}

void TestPacchetti::contenutoDati() {
    QFETCH(QByteArray, pacchetto);
    QFETCH(bool, presente);
    QFETCH(QByteArray, contenuto);
    const auto c = comunicazione::contenutoDati(pacchetto);
    QCOMPARE(c.has_value(), presente);
    if (c)
        QCOMPARE(*c, contenuto);
}

QTEST_APPLESS_MAIN(TestPacchetti)
#include "test_pacchetti.moc"
