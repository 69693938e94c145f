/*
 * Supplies the image tests with parameter sets and the memory images that belong to them.
 * preparaLimiti fills a DatiProgrammazione with values at or near their limits, and immagineLimiti
 * spells out the blocks expected for it; immagineNuovo does the same for a new programming. The
 * images are typed in as plain bytes and do not use the constants that feed the parameters, so a
 * change on one side has to be repeated by hand on the other. Small helpers build the byte runs,
 * and primaDifferenza names the first control in which two parameter sets disagree.
 */
#include "Fixture.h"

#include <array>

using editor::Opzione;
using editor::Spunta;
using editor::Testo;

namespace fixture {

namespace {

// Full 18-character numbers, with the letter P at the start, inside and, in kNumeri, at the end.
// Digits differ from one number to the next, so swapped slots show.
const std::array<const char*, 4> kCentrali{"012345678901234567", "P98765432109876543",
                                           "5555555555555555P5", "123456789012345678"};
const std::array<const char*, 8> kNumeri{
    "P11111111111111111", "222222222222222222", "P33333333333333333", "444444444444444444",
    "55555555555555555P", "666666666666666666", "777777777777777777", "P88888888888888888"};
const std::array<const char*, 3> kInterrogazione{"100000000000000001", "200000000000000002",
                                                 "300000000000000003"};
const std::array<const char*, 3> kRemoti{"400000000000000004", "500000000000000005",
                                         "600000000000000006"};
const std::array<const char*, 3> kSopravvivenza{"700000000000000007", "800000000000000008",
                                                "900000000000000009"};
const char* const kNumeroInterrogazione = "012345678987654321";
// Codes may contain the letters A to F. In the image each character becomes one byte with its
// value: "3AB" is 3, 10, 11 and "FCD" is 15, 12, 13.
const std::array<const char*, 12> kAllarmi{"130", "131", "132", "133", "134", "135",
                                           "136", "137", "302", "301", "3AB", "602"};
const std::array<const char*, 11> kRipristini{"E30", "E31", "E32", "E33", "E34", "E35",
                                              "E36", "E37", "F02", "F01", "FCD"};

// The first nine texts repeat one letter, A to I. The tenth begins with two characters outside
// ASCII, stored as 0x80 and 0xE8, and 78 letters bring it to 80 too.
QString sms(int k) {
    if (k < 9)
        return QString(80, QChar(u'A' + k));
    return QStringLiteral("\u20AC\u00E8") + QString(78, QLatin1Char('z'));
}

// N comes from the array, so the number of elements set is the length of the constant.
template <std::size_t N>
void imposta(editor::DatiProgrammazione& dati, Testo t, const std::array<const char*, N>& v) {
    for (std::size_t i = 0; i < N; ++i)
        dati.setTesto(t, int(i), QLatin1String(v[i]));
}

// Makes a 20-byte slot from 18 characters and two 0xFF. Shorter texts are not padded further, so s
// must have exactly 18 characters.
QByteArray testo20(const char* s) {
    return QByteArray(s) + ff(2);
}

} // namespace

// Takes ints so that values such as 240 can be written plainly; the step through unsigned char
// keeps their eight bits whether char is signed or not.
QByteArray byte(std::initializer_list<int> valori) {
    QByteArray r;
    for (int v : valori)
        r.append(static_cast<char>(static_cast<unsigned char>(v)));
    return r;
}

QByteArray ff(int n) {
    return QByteArray(n, static_cast<char>(0xFF));
}

// lunghezza is the size of the whole result, and b must fit behind offset. For example, length 6,
// offset 2 and two bytes give FF FF b0 b1 FF FF.
QByteArray inBlocco(int lunghezza, int offset, const QByteArray& b) {
    return ff(offset) + b + ff(lunghezza - offset - int(b.size()));
}

// Blocks are numbered from 1 and the last one is included.
image::ImmagineMemoria tuttoRiempimento() {
    image::ImmagineMemoria im;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        im[n] = ff(image::blocco(n).lunghezza);
    return im;
}

image::ImmagineMemoria immagineNuovo() {
    image::ImmagineMemoria im;
    im[1] = ff(80);
    // Digits are stored as values, not as characters: the codes 907264 and 7395 come first, then
    // six fill bytes, then 0000 for txtCodice.
    im[2] = byte({9, 0, 7, 2, 6, 4}) + byte({7, 3, 9, 5}) + ff(6) + byte({0, 0, 0, 0});
    // Numeric settings take one binary byte each, so 40 is a single byte here. The lists 0, 1, 2
    // are stored one higher, as the run 1, 2, 3; in immagineLimiti it reads 3, 2, 1.
    im[3] = byte({15, 0, 40, 2, 3, 0, 0, 0, 1, 0, 8, 1, 1, 2, 1, 2, 3, 3, 0, 1, 0, 0, 1});
    for (int n = 4; n <= 11; ++n)
        im[n] = ff(20);
    // Blocks 12 to 21 stay empty: no SMS text.
    im[22] = ff(60);
    // Three bytes for each code, 12 * 3 = 36 here and 11 * 3 = 33 in the next block. The blocks of
    // 60 hold three 20-byte slots.
    im[23] = ff(36);
    im[24] = ff(33);
    im[25] = ff(60);
    im[26] = ff(60);
    im[27] = ff(20);
    return im;
}

// The order of the calls matters in places: optScOn is selected before chkScarsoCredito is ticked,
// and cmbSegnalazione1 is set before cmbSegnalazione2 because setting one list can move the
// others. The name and the notes have no counterpart in immagineLimiti.
void preparaLimiti(editor::DatiProgrammazione& dati) {
    dati.setTesto(Testo::txtNome, QStringLiteral("Mario Rossi"));
    dati.setTesto(Testo::txtNote, QString(300, QLatin1Char('n')));

    imposta(dati, Testo::txtCentrale, kCentrali);
    dati.setTesto(Testo::txtCodiceBlocco, QStringLiteral("135790"));
    dati.setTesto(Testo::txtCodicePC, QStringLiteral("2468"));
    dati.setTesto(Testo::txtCodice, QStringLiteral("9753"));

    dati.setTesto(Testo::txtNumeroSquilli, QStringLiteral("15"));
    dati.setTesto(Testo::txtAttesaChiamata, QStringLiteral("90"));
    for (Testo t : {Testo::txtNumeroChiamate, Testo::txtNumeroRipetizioni, Testo::txtNumeroSms,
                    Testo::txtTentativiDati, Testo::txtAssenzaLinea, Testo::txtAvariaCellulare,
                    Testo::txtNumeroChiamateTest})
        dati.setTesto(t, QStringLiteral("9"));
    dati.setTesto(Testo::txtTestPeriodico, QStringLiteral("240"));
    dati.setTesto(Testo::txtTestGsm, QStringLiteral("240"));
    dati.setIndice(editor::Lista::cmbFormatoDati, 1);
    for (Opzione o : {Opzione::optPulse, Opzione::optLenta, Opzione::optDisabilitato,
                      Opzione::optTestSuCellulareSi, Opzione::optFormatoKoraline,
                      Opzione::optNormale, Opzione::optScOn})
        dati.seleziona(o);
    dati.setSpunta(Spunta::chkScarsoCredito, editor::Spuntato);
    dati.setIndice(editor::Lista::cmbSegnalazione1, 2); // voice, data, SMS
    dati.setIndice(editor::Lista::cmbSegnalazione2, 1); // voice, SMS, data

    imposta(dati, Testo::txtNumero, kNumeri);
    for (int k = 0; k < editor::kNumeriTelefono; ++k)
        for (int s = 0; s < editor::kAssociazioniPerNumero; ++s)
            dati.setSpunta(Spunta(s), k, editor::Spuntato);
    for (int k = 0; k < 10; ++k)
        dati.setTesto(Testo::txtSMS, k, sms(k));
    imposta(dati, Testo::txtInterrogazioneRemota, kInterrogazione);
    imposta(dati, Testo::txtAllarme, kAllarmi);
    imposta(dati, Testo::txtRipristino, kRipristini);
    imposta(dati, Testo::txtNumeroRemoto, kRemoti);
    imposta(dati, Testo::txtNumeroSopravvivenza, kSopravvivenza);
    dati.setTesto(Testo::txtNumeroInterrogazione, QLatin1String(kNumeroInterrogazione));
}

image::ImmagineMemoria immagineLimiti() {
    image::ImmagineMemoria im;
    im[1] = testo20("012345678901234567") + testo20("P98765432109876543") +
            testo20("5555555555555555P5") + testo20("123456789012345678");
    im[2] = byte({1, 3, 5, 7, 9, 0}) + byte({2, 4, 6, 8}) + ff(6) + byte({9, 7, 5, 3});
    im[3] = byte({15, 0, 90, 9, 9, 1, 1, 1, 9, 240, 9, 0, 9, 9, 3, 2, 1, 9, 240, 0, 2, 1, 0});
    // After the number come the 14 flags packed into two bytes, where a ticked box is a zero bit.
    // With the 14 ticked, two bits stay set, giving 0 and 3; with none ticked both bytes are 0xFF,
    // as in immagineNuovo.
    im[4] = QByteArray("P11111111111111111") + byte({0, 3});
    im[5] = QByteArray("222222222222222222") + byte({0, 3});
    im[6] = QByteArray("P33333333333333333") + byte({0, 3});
    im[7] = QByteArray("444444444444444444") + byte({0, 3});
    im[8] = QByteArray("55555555555555555P") + byte({0, 3});
    im[9] = QByteArray("666666666666666666") + byte({0, 3});
    im[10] = QByteArray("777777777777777777") + byte({0, 3});
    im[11] = QByteArray("P88888888888888888") + byte({0, 3});
    for (int k = 0; k < 9; ++k)
        im[12 + k] = QByteArray(80, char('A' + k));
    im[21] = byte({0x80, 0xE8}) + QByteArray(78, 'z');
    im[22] = testo20("100000000000000001") + testo20("200000000000000002") +
             testo20("300000000000000003");
    im[23] = byte({1, 3, 0, 1, 3, 1, 1, 3, 2, 1, 3, 3, 1, 3,  4,  1, 3, 5,
                   1, 3, 6, 1, 3, 7, 3, 0, 2, 3, 0, 1, 3, 10, 11, 6, 0, 2});
    im[24] = byte({14, 3,  0, 14, 3,  1, 14, 3,  2, 14, 3,  3, 14, 3,  4,  14, 3,
                   5,  14, 3, 6,  14, 3, 7,  15, 0, 2,  15, 0, 1,  15, 12, 13});
    im[25] = testo20("400000000000000004") + testo20("500000000000000005") +
             testo20("600000000000000006");
    im[26] = testo20("700000000000000007") + testo20("800000000000000008") +
             testo20("900000000000000009");
    im[27] = testo20("012345678987654321");
    return im;
}

// Returns an empty string when the two sets agree. Otherwise it stops at the first mismatch,
// looking at texts, options, boxes, lists and then the two enabled states; for a text both
// contents are added to the control's name.
QString primaDifferenza(const editor::Valori& a, const editor::Valori& b) {
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g)
        for (int i = 0; i < editor::kTesti[g].elementi; ++i)
            if (a.testo(Testo(g), i) != b.testo(Testo(g), i))
                return editor::nomeControllo(Testo(g), i) + QStringLiteral(": \"") +
                       a.testo(Testo(g), i) + QStringLiteral("\" / \"") + b.testo(Testo(g), i) +
                       QLatin1Char('"');
    // Steps by two, comparing one option from each pair. This relies on paired options being
    // neighbours in the enumeration and excluding each other.
    for (int o = 0; o < editor::kNumeroOpzioni; o += 2)
        if (a.selezionata(Opzione(o)) != b.selezionata(Opzione(o)))
            return editor::nomeControllo(Opzione(o));
    // chkScarsoCredito closes the range and exists once, while the boxes before it have one
    // element for each of the 8 phone numbers.
    for (int s = 0; s <= static_cast<int>(Spunta::chkScarsoCredito); ++s)
        for (int i = 0; i < (Spunta(s) == Spunta::chkScarsoCredito ? 1 : 8); ++i)
            if (a.spunta(Spunta(s), i) != b.spunta(Spunta(s), i))
                return editor::nomeControllo(Spunta(s), i);
    for (int l = 0; l < editor::kNumeroListe; ++l)
        if (a.liste[l] != b.liste[l])
            return editor::nomeControllo(editor::Lista(l));
    // Two sets can hold equal values and still differ in which controls are enabled, so these
    // states are compared separately.
    if (a.creditoAbilitato != b.creditoAbilitato)
        return QStringLiteral("chkScarsoCredito abilitato");
    if (a.attesaAbilitata != b.attesaAbilitata)
        return QStringLiteral("txtAttesaChiamata abilitato");
    return QString();
}

} // namespace fixture
