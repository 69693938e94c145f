#pragma once

// The layout of the programming file, declared once. Each row names a parameter and its kind;
// the width of a text field is the parameter's maximum length, every other field is one byte
// (the header fifty). The offsets of the current record and of the older one, which lacks
// txtCentrale(3) and the four fields at the end, both follow from the rows, so the writer and
// both readers walk the same table and a change of a maximum length moves every field behind
// it in both layouts.

#include "Parametri.h"

#include <array>
#include <cstdint>

namespace files {

enum class Tipo : std::uint8_t {
    Intestazione, // the header text
    Testo,        // a text parameter, padded with the fill byte
    Flag,         // "1" when the stored button of a pair is selected, "0" for the other one
    Indice,       // the digit of a list's selected entry
    Spunta,       // "0", "1" (or "2", grayed) for a check box
    Credito,      // optScOn/optScOff with chkScarsoCredito: "0", "1" or "2"
    Gruppo,       // a row only: the phone number group, repeated for each number
};

// What reading an older file does with a field that layout lacks.
enum class InVecchio : std::uint8_t {
    Presente,  // the older layout holds the field
    Vuoto,     // restored as if it held the empty text
    Zero,      // restored as if it held "0"
    Invariato, // left as it was
};

inline constexpr int kLarghezzaIntestazione = 50;
inline constexpr char kIntestazione[] = "File di programmazione KORALINE M v. 3.0";
// What an older header must contain.
inline constexpr char kIntestazioneVecchia[] = "File di programmazione KORALINE";
// Fills a text field of the file up to its width (the unit's memory has its own fill byte).
inline constexpr char kRiempimentoFile = '\x80';

// One row of the layout: a single control, or the elements of a control array in order.
struct Riga {
    Tipo tipo;
    std::uint8_t id = 0;    // Testo, Opzione (the stored button), Lista or Spunta
    int elementi = 1;       // elements of the array, or phone numbers for the group
    int elementiVecchi = 1; // how many of the elements the older layout holds
    InVecchio mancante = InVecchio::Presente; // for the elements it does not hold
};

constexpr Riga testo(editor::Testo t) {
    return {Tipo::Testo, std::uint8_t(t), editor::elementi(t), editor::elementi(t)};
}
constexpr Riga flag(editor::Opzione o) {
    return {Tipo::Flag, std::uint8_t(o)};
}
constexpr Riga lista(editor::Lista l) {
    return {Tipo::Indice, std::uint8_t(l)};
}
constexpr Riga spunta(editor::Spunta s) {
    return {Tipo::Spunta, std::uint8_t(s)};
}
// A row that the older layout lacks from element `presenti` on.
constexpr Riga soloNuovo(Riga r, InVecchio mancante, int presenti = 0) {
    r.elementiVecchi = presenti;
    r.mancante = mancante;
    return r;
}

// The phone number group, once for each number k: txtNumero(k) and its fourteen associations.
inline constexpr std::array kGruppoNumero{
    testo(editor::Testo::txtNumero), spunta(editor::Spunta::chkF1), spunta(editor::Spunta::chkF2),
    spunta(editor::Spunta::chkF3),   spunta(editor::Spunta::chkF4), spunta(editor::Spunta::chkS1),
    spunta(editor::Spunta::chkS2),   spunta(editor::Spunta::chkS3), spunta(editor::Spunta::chkS4),
    spunta(editor::Spunta::chkS5),   spunta(editor::Spunta::chkS6), spunta(editor::Spunta::chkS7),
    spunta(editor::Spunta::chkS8),   spunta(editor::Spunta::chkSB), spunta(editor::Spunta::chkSL)};

// The record in file order.
inline constexpr std::array kRighe{
    Riga{Tipo::Intestazione},
    testo(editor::Testo::txtNome),
    testo(editor::Testo::txtTitolo),
    testo(editor::Testo::txtIndirizzo),
    testo(editor::Testo::txtLocalita),
    testo(editor::Testo::txtCap),
    testo(editor::Testo::txtTelefono1),
    testo(editor::Testo::txtTelefono2),
    testo(editor::Testo::txtFax),
    testo(editor::Testo::txtEmail),
    testo(editor::Testo::txtNote),
    soloNuovo(testo(editor::Testo::txtCentrale), InVecchio::Vuoto, 3),
    testo(editor::Testo::txtCodice),
    lista(editor::Lista::cmbFormatoDati),
    testo(editor::Testo::txtTestPeriodico),
    testo(editor::Testo::txtTestGsm),
    testo(editor::Testo::txtTentativiDati),
    flag(editor::Opzione::optVeloce),
    testo(editor::Testo::txtAllarme),
    testo(editor::Testo::txtRipristino),
    testo(editor::Testo::txtNumeroChiamate),
    testo(editor::Testo::txtNumeroChiamateTest),
    testo(editor::Testo::txtNumeroRipetizioni),
    testo(editor::Testo::txtNumeroSms),
    testo(editor::Testo::txtNumeroSquilli),
    flag(editor::Opzione::optRispostaAbilitata),
    testo(editor::Testo::txtAttesaChiamata),
    flag(editor::Opzione::optTone),
    flag(editor::Opzione::optAbilitato),
    flag(editor::Opzione::optTestSuCellulareSi),
    testo(editor::Testo::txtAssenzaLinea),
    testo(editor::Testo::txtAvariaCellulare),
    testo(editor::Testo::txtInterrogazioneRemota),
    testo(editor::Testo::txtNumeroRemoto),
    testo(editor::Testo::txtNumeroSopravvivenza),
    lista(editor::Lista::cmbSegnalazione1),
    lista(editor::Lista::cmbSegnalazione2),
    lista(editor::Lista::cmbSegnalazione3),
    Riga{Tipo::Gruppo, 0, editor::kNumeriTelefono, editor::kNumeriTelefono},
    testo(editor::Testo::txtSMS),
    testo(editor::Testo::txtCodicePC),
    testo(editor::Testo::txtCodiceBlocco),
    // An older file selects optScOff, which also unticks and disables chkScarsoCredito, and
    // optBackup; it keeps the data format choice the editor held.
    soloNuovo(Riga{Tipo::Credito}, InVecchio::Zero),
    soloNuovo(flag(editor::Opzione::optFormatoStandard), InVecchio::Invariato),
    soloNuovo(flag(editor::Opzione::optNormale), InVecchio::Zero),
    soloNuovo(testo(editor::Testo::txtNumeroInterrogazione), InVecchio::Vuoto),
};

// One field of the record, with its place in both layouts.
struct Campo {
    Tipo tipo = Tipo::Intestazione;
    std::uint8_t id = 0;
    int indice = 0; // element of a control array
    int larghezza = 0;
    int posizione = 0;        // offset in the current layout
    int posizioneVecchia = 0; // offset in the older layout, -1 when it lacks the field
    InVecchio mancante = InVecchio::Presente;
};

constexpr int larghezza(Tipo tipo, std::uint8_t id) {
    switch (tipo) {
    case Tipo::Intestazione:
        return kLarghezzaIntestazione;
    case Tipo::Testo:
        return editor::lunghezzaMassima(editor::Testo(id));
    default:
        return 1;
    }
}

constexpr int numeroCampi() {
    int n = 0;
    for (const Riga& r : kRighe)
        n += r.tipo == Tipo::Gruppo ? r.elementi * int(kGruppoNumero.size()) : r.elementi;
    return n;
}
inline constexpr int kNumeroCampi = numeroCampi();

namespace dettaglio {

struct Posa {
    std::array<Campo, kNumeroCampi> campi{};
    int n = 0;
    int posizione = 0;
    int posizioneVecchia = 0;

    constexpr void aggiungi(const Riga& r, int indice, bool inVecchio) {
        Campo c{r.tipo, r.id, indice, larghezza(r.tipo, r.id), posizione, -1, r.mancante};
        posizione += c.larghezza;
        if (inVecchio) {
            c.posizioneVecchia = posizioneVecchia;
            c.mancante = InVecchio::Presente;
            posizioneVecchia += c.larghezza;
        }
        campi[n++] = c;
    }
};

constexpr Posa posa() {
    Posa p;
    for (const Riga& r : kRighe)
        for (int i = 0; i < r.elementi; ++i) {
            if (r.tipo != Tipo::Gruppo) {
                p.aggiungi(r, i, i < r.elementiVecchi);
                continue;
            }
            for (const Riga& g : kGruppoNumero)
                p.aggiungi(g, i, i < r.elementiVecchi);
        }
    return p;
}

} // namespace dettaglio

// Every field in file order.
inline constexpr std::array<Campo, kNumeroCampi> kCampi = dettaglio::posa().campi;
inline constexpr int kLunghezzaRecord = dettaglio::posa().posizione;
inline constexpr int kLunghezzaVecchia = dettaglio::posa().posizioneVecchia;

static_assert(kNumeroCampi == 204);
static_assert(kLunghezzaRecord == 2005, "the current record is 2005 bytes");
static_assert(kLunghezzaVecchia == 1966, "the older record is 1966 bytes");

// The field of a parameter; the header when the table has no such field.
constexpr const Campo& campo(Tipo tipo, std::uint8_t id, int indice = 0) {
    for (const Campo& c : kCampi)
        if (c.tipo == tipo && c.id == id && c.indice == indice)
            return c;
    return kCampi[0];
}
constexpr const Campo& campo(editor::Testo t, int indice = 0) {
    return campo(Tipo::Testo, std::uint8_t(t), indice);
}

// Landmarks that files in circulation depend on.
static_assert(campo(editor::Testo::txtCentrale, 3).posizione == 639 &&
              campo(editor::Testo::txtCentrale, 3).posizioneVecchia == -1);
static_assert(campo(editor::Testo::txtCodice).posizione == 657 &&
              campo(editor::Testo::txtCodice).posizioneVecchia == 639);
static_assert(campo(Tipo::Indice, std::uint8_t(editor::Lista::cmbSegnalazione1)).posizione == 915);
static_assert(campo(editor::Testo::txtNumero, 7).posizione == 1142 &&
              campo(editor::Testo::txtNumero, 7).posizioneVecchia == 1124);
static_assert(campo(Tipo::Spunta, std::uint8_t(editor::Spunta::chkSL), 7).posizione == 1173);
static_assert(campo(editor::Testo::txtSMS).posizione == 1174 &&
              campo(editor::Testo::txtSMS).posizioneVecchia == 1156);
static_assert(campo(editor::Testo::txtCodiceBlocco).posizioneVecchia == 1960);
static_assert(campo(Tipo::Credito, 0).posizione == 1984);
static_assert(campo(editor::Testo::txtNumeroInterrogazione).posizione == 1987);

} // namespace files
