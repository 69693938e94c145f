/*
 * Tests the record that files::recordDa writes from a set of parameters. The expected offsets are
 * typed in here as numbers instead of being taken from the program's own tables, so a shifted
 * field cannot hide. One test spells out the complete record of a new programming, others fill the
 * texts to their maximum length, and a table applies one small change at a time to a new
 * DatiProgrammazione and looks at the few bytes it should touch. Throughout, the record must stay
 * 2005 bytes long, with 0x80 filling what a field leaves free.
 */
#include "DatiProgrammazione.h"
#include "Generatore.h"
#include "Scrittura.h"

#include <QTest>

#include <functional>

using namespace editor;

using Modifica = std::function<void(DatiProgrammazione&)>;
// Lets a table row of campoCorto carry a function as data.
Q_DECLARE_METATYPE(Modifica)

namespace {

// Forty characters in a header field of fifty; the remaining ten bytes are fill.
const QByteArray kIntestazione = QByteArrayLiteral("File di programmazione KORALINE M v. 3.0");

// Each text of the record at its maximum length, its characters telling field and position
// apart so that a field one byte off shows.
void riempiTesti(DatiProgrammazione& d) {
    // A text starts at letter 7 * position modulo 36 and runs on from there: position 0 gives
    // "0123...", position 1 "789A...". As 7 and 36 share no factor, 36 positions in a row start
    // with different characters.
    const QString alfabeto = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i) {
            QString s;
            for (int j = 0; j < kTesti[g].lunghezza; ++j)
                s += alfabeto[(posizioneTesto(Testo(g), i) * 7 + j) % alfabeto.size()];
            d.setTesto(Testo(g), i, s);
        }
}

} // namespace

class TestScrittura : public QObject {
    Q_OBJECT
private slots:
    // The record of a new programming, written out field by field from the layout.
    void nuovaProgrammazioneByteAByte() {
        // Starts as fill throughout, so a byte that is not listed below is expected to be empty.
        QByteArray atteso = riempito(2005);
        metti(atteso, 0, kIntestazione);
        const std::pair<int, const char*> campi[] = {
            {657, "0000"}, {661, "0"},     {662, "0"},       {665, "0"},  {668, "8"},  {669, "1"},
            {739, "2"},    {740, "3"},     {741, "3"},       {742, "1"},  {743, "15"}, {745, "1"},
            {746, "40"},   {748, "1"},     {749, "1"},       {750, "0"},  {751, "1"},  {752, "2"},
            {915, "012"},  {1974, "7395"}, {1978, "907264"}, {1984, "0"}, {1985, "1"}, {1986, "0"}};
        for (const auto& [posizione, byte] : campi)
            metti(atteso, posizione, byte);
        // The 14 flags follow the 18 bytes of each number: 936 to 949 for the first, 1160 to 1173
        // for the last, just before the SMS texts at 1174.
        for (int k = 0; k < 8; ++k)
            metti(atteso, 918 + 32 * k + 18, "00000000000000");

        const DatiProgrammazione nuovo;
        const QByteArray record = files::recordDa(nuovo.valori());
        QCOMPARE(record.size(), 2005);
        // Comparing through primaDifferenza, where -1 means equal, makes a failure report a number
        // instead of two long arrays.
        QCOMPARE(primaDifferenza(record, atteso), -1);
    }

    void testoAllaLunghezzaMassima_data() {
        QTest::addColumn<Testo>("testo");
        QTest::addColumn<int>("primo");
        QTest::addColumn<int>("passo");
        // First offset and distance between elements, 0 where the text has a single one. Distance
        // and width may differ: txtNumero steps by 32 because the flags sit between numbers.
        // Elsewhere the slots touch, as in txtAllarme, whose twelve slots of 3 from 670 end at
        // 706, where txtRipristino begins.
        const std::tuple<Testo, int, int> righe[] = {
            {Testo::txtNome, 50, 0},
            {Testo::txtTitolo, 90, 0},
            {Testo::txtIndirizzo, 120, 0},
            {Testo::txtLocalita, 160, 0},
            {Testo::txtCap, 180, 0},
            {Testo::txtTelefono1, 185, 0},
            {Testo::txtTelefono2, 205, 0},
            {Testo::txtFax, 225, 0},
            {Testo::txtEmail, 245, 0},
            {Testo::txtNote, 285, 0},
            {Testo::txtCentrale, 585, 18},
            {Testo::txtCodice, 657, 0},
            {Testo::txtTestPeriodico, 662, 0},
            {Testo::txtTestGsm, 665, 0},
            {Testo::txtTentativiDati, 668, 0},
            {Testo::txtAllarme, 670, 3},
            {Testo::txtRipristino, 706, 3},
            {Testo::txtNumeroChiamate, 739, 0},
            {Testo::txtNumeroChiamateTest, 740, 0},
            {Testo::txtNumeroRipetizioni, 741, 0},
            {Testo::txtNumeroSms, 742, 0},
            {Testo::txtNumeroSquilli, 743, 0},
            {Testo::txtAttesaChiamata, 746, 0},
            {Testo::txtAssenzaLinea, 751, 0},
            {Testo::txtAvariaCellulare, 752, 0},
            {Testo::txtInterrogazioneRemota, 753, 18},
            {Testo::txtNumeroRemoto, 807, 18},
            {Testo::txtNumeroSopravvivenza, 861, 18},
            {Testo::txtNumero, 918, 32},
            {Testo::txtSMS, 1174, 80},
            {Testo::txtCodicePC, 1974, 0},
            {Testo::txtCodiceBlocco, 1978, 0},
            {Testo::txtNumeroInterrogazione, 1987, 0},
        };
        for (const auto& [testo, primo, passo] : righe)
            QTest::newRow(kTesti[int(testo)].nome) << testo << primo << passo;
    }

    void testoAllaLunghezzaMassima() {
        QFETCH(Testo, testo);
        QFETCH(int, primo);
        QFETCH(int, passo);
        DatiProgrammazione d;
        riempiTesti(d);
        const QByteArray record = files::recordDa(d.valori());
        QCOMPARE(record.size(), 2005);
        // The texts hold digits and capital letters, so toLatin1 gives the same bytes as the
        // record's own encoding.
        for (int i = 0; i < elementi(testo); ++i)
            QCOMPARE(record.mid(primo + i * passo, lunghezzaMassima(testo)),
                     d.testo(testo, i).toLatin1());
    }

    // Full texts leave no fill byte anywhere but in the header.
    void testiPieniSenzaRiempimento() {
        DatiProgrammazione d;
        riempiTesti(d);
        const QByteArray record = files::recordDa(d.valori());
        // The count and the first position are needed together: ten fill bytes, beginning right
        // after the 40 characters of the header.
        QCOMPARE(record.count('\x80'), 10);
        QCOMPARE(record.indexOf('\x80'), 40);
    }

    // Expected bytes often include a 0x80 after the value, to prove that the rest of the field was
    // filled and that nothing of the default remained.
    void campoCorto_data() {
        QTest::addColumn<Modifica>("modifica");
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QByteArray>("attesi");
        // The parameter type turns each lambda into a Modifica, the type declared for the column.
        auto riga = [](const char* nome, Modifica m, int posizione, QByteArray attesi) {
            QTest::newRow(nome) << m << posizione << attesi;
        };
        riga(
            "optLenta", [](auto& d) { d.seleziona(Opzione::optLenta); }, 669, "0");
        riga(
            "optScOn", [](auto& d) { d.seleziona(Opzione::optScOn); }, 1984, "1");
        // The option and the box share one byte, which goes from "1" to "2" when the box is ticked
        // as well.
        riga(
            "chkScarsoCredito",
            [](auto& d) {
                d.seleziona(Opzione::optScOn);
                d.setSpunta(Spunta::chkScarsoCredito, Spuntato);
            },
            1984, "2");
        riga(
            "Surgard", [](auto& d) { d.setIndice(Lista::cmbFormatoDati, 5); }, 661, "5");
        // The lists start as 0, 1, 2. Setting the first to 2 also moves the other two, giving 2,
        // 0, 1.
        riga(
            "sequenza", [](auto& d) { d.setIndice(Lista::cmbSegnalazione1, 2); }, 915, "201");
        // Turning the answer off writes "0" at 745 and also empties the two bytes of
        // txtAttesaChiamata, "40" in a new programming.
        riga(
            "optRispostaDisabilitata",
            [](auto& d) { d.seleziona(Opzione::optRispostaDisabilitata); }, 745, "0\x80\x80");
        riga(
            "optFormatoKoraline e optNormale",
            [](auto& d) {
                d.seleziona(Opzione::optFormatoKoraline);
                d.seleziona(Opzione::optNormale);
            },
            1985, "01");
        // 918 + 5 * 32 + 18 + 6 = 1102, with chkS3 as flag 6. The next row is reckoned the same
        // way: 918 + 2 * 32 + 18 + 12 = 1012.
        riga(
            "chkS3(5)", [](auto& d) { d.setSpunta(Spunta::chkS3, 5, Spuntato); }, 1102, "1");
        riga(
            "chkSB(2) grigio", [](auto& d) { d.setSpunta(Spunta::chkSB, 2, Grigio); }, 1012, "2");
        // Numbers are left-aligned with no leading zero, so "5" replaces both digits of the
        // default "15".
        riga(
            "squilli a una cifra",
            [](auto& d) { d.setTesto(Testo::txtNumeroSquilli, QStringLiteral("5")); }, 743,
            "5\x80");
        riga(
            "note su due righe",
            [](auto& d) { d.setTesto(Testo::txtNote, QStringLiteral("a\r\nb")); }, 285,
            "a\r\nb\x80");
        // The first 0x80 is the euro sign itself in Windows-1252, the second is fill; the record
        // cannot tell them apart.
        riga(
            "euro", [](auto& d) { d.setTesto(Testo::txtNome, QStringLiteral("5 \u20AC")); }, 50,
            "5 \x80\x80");
        // A character with no place in the code page becomes "?", so the text keeps its length and
        // the letters after it their positions.
        riga(
            "fuori da Windows-1252",
            [](auto& d) { d.setTesto(Testo::txtNome, QStringLiteral("Erd\u0151s \u00E8")); }, 50,
            "Erd?s \xE8\x80");
        // 1987 + 18 = 2005, so this text ends exactly with the record.
        riga(
            "ultimo byte",
            [](auto& d) {
                d.setTesto(Testo::txtNumeroInterrogazione, QStringLiteral("123456789012345678"));
            },
            1987, "123456789012345678");
    }

    void campoCorto() {
        QFETCH(Modifica, modifica);
        QFETCH(int, posizione);
        QFETCH(QByteArray, attesi);
        DatiProgrammazione d;
        modifica(d);
        const QByteArray record = files::recordDa(d.valori());
        QCOMPARE(record.size(), 2005);
        QCOMPARE(record.mid(posizione, attesi.size()), attesi);
    }
};

QTEST_GUILESS_MAIN(TestScrittura)
#include "test_scrittura.moc"
