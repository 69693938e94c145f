#pragma once

// The catalogue of every parameter of a programming: its control name, how many elements its
// control array has, its maximum length, the characters it accepts, its correction on leaving
// and the value a new programming starts with. Everything else (the record, the file layout,
// the memory map, the pages) refers to parameters through the identifiers declared here.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace editor {

// Characters a text field accepts from the keyboard.
enum class Classe : std::uint8_t {
    Cifre,       // 0 to 9
    CifreEP,     // 0 to 9 and P; p is entered as P
    UnaCifra,    // 1 to 9
    Esadecimale, // 0 to 9 and A to F; a to f are entered as capitals
    Libero,      // anything
};

// Correction applied when the input focus leaves a field.
enum class Correzione : std::uint8_t {
    Nessuna,
    ZeriASinistra,      // padded on the left with zeros to 4 digits; empty becomes "0000"
    Massimo15,          // without leading zeros, above 15 becomes "15", empty stays empty
    Massimo90,          // without leading zeros, above 90 becomes "90", empty stays empty
    Massimo240,         // empty becomes "0", without leading zeros, above 240 becomes "240"
    AssociazioniNumero, // empty unticks the number's 14 association flags
};

// Text parameters, one identifier per control name; arrays are addressed with an index.
enum class Testo : std::uint8_t {
    // Page 0, user data
    txtNome,
    txtTitolo,
    txtIndirizzo,
    txtLocalita,
    txtCap,
    txtTelefono1,
    txtTelefono2,
    txtFax,
    txtEmail,
    txtNote,
    // Page 1
    txtCentrale, // [4]
    txtCodice,
    txtTentativiDati,
    txtAllarme,    // [12]
    txtRipristino, // [11]
    // Page 2
    txtNumeroChiamate,
    txtNumeroRipetizioni,
    txtNumeroSms,
    txtAssenzaLinea,
    txtAvariaCellulare,
    txtCodiceBlocco,
    // Page 3
    txtNumero, // [8]
    // Page 4
    txtSMS, // [10]
    // Page 5
    txtTestPeriodico,
    txtInterrogazioneRemota, // [3]
    txtTestGsm,
    txtNumeroChiamateTest,
    txtNumeroSopravvivenza, // [3]
    // Page 6
    txtNumeroSquilli,
    txtAttesaChiamata,
    txtNumeroRemoto, // [3]
    txtCodicePC,
    txtNumeroInterrogazione,
};

struct DefTesto {
    const char* nome;
    int elementi; // 1 for a single control, the array size otherwise
    int lunghezza;
    Classe classe;
    Correzione correzione;
    const char* iniziale; // after "Nuovo"
    bool datiUtente;      // page 0: saved in files, never sent to the unit
};

inline constexpr int kNumeroGruppiTesto = 33;

// In the order of the enumeration above.
inline constexpr std::array<DefTesto, kNumeroGruppiTesto> kTesti{{
    {"txtNome", 1, 40, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtTitolo", 1, 30, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtIndirizzo", 1, 40, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtLocalita", 1, 20, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtCap", 1, 5, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtTelefono1", 1, 20, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtTelefono2", 1, 20, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtFax", 1, 20, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtEmail", 1, 40, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtNote", 1, 300, Classe::Libero, Correzione::Nessuna, "", true},
    {"txtCentrale", 4, 18, Classe::CifreEP, Correzione::Nessuna, "", false},
    {"txtCodice", 1, 4, Classe::Cifre, Correzione::ZeriASinistra, "0000", false},
    {"txtTentativiDati", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "8", false},
    {"txtAllarme", 12, 3, Classe::Esadecimale, Correzione::Nessuna, "", false},
    {"txtRipristino", 11, 3, Classe::Esadecimale, Correzione::Nessuna, "", false},
    {"txtNumeroChiamate", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "2", false},
    {"txtNumeroRipetizioni", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "3", false},
    {"txtNumeroSms", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "1", false},
    {"txtAssenzaLinea", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "1", false},
    {"txtAvariaCellulare", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "2", false},
    {"txtCodiceBlocco", 1, 6, Classe::Cifre, Correzione::Nessuna, "907264", false},
    {"txtNumero", 8, 18, Classe::CifreEP, Correzione::AssociazioniNumero, "", false},
    {"txtSMS", 10, 80, Classe::Libero, Correzione::Nessuna, "", false},
    {"txtTestPeriodico", 1, 3, Classe::Cifre, Correzione::Massimo240, "0", false},
    {"txtInterrogazioneRemota", 3, 18, Classe::Cifre, Correzione::Nessuna, "", false},
    {"txtTestGsm", 1, 3, Classe::Cifre, Correzione::Massimo240, "0", false},
    {"txtNumeroChiamateTest", 1, 1, Classe::UnaCifra, Correzione::Nessuna, "3", false},
    {"txtNumeroSopravvivenza", 3, 18, Classe::Cifre, Correzione::Nessuna, "", false},
    {"txtNumeroSquilli", 1, 2, Classe::Cifre, Correzione::Massimo15, "15", false},
    {"txtAttesaChiamata", 1, 2, Classe::Cifre, Correzione::Massimo90, "40", false},
    {"txtNumeroRemoto", 3, 18, Classe::Cifre, Correzione::Nessuna, "", false},
    {"txtCodicePC", 1, 4, Classe::Cifre, Correzione::ZeriASinistra, "7395", false},
    {"txtNumeroInterrogazione", 1, 18, Classe::Cifre, Correzione::Nessuna, "", false},
}};

constexpr const DefTesto& definizione(Testo t) {
    return kTesti[static_cast<int>(t)];
}
constexpr int elementi(Testo t) {
    return definizione(t).elementi;
}
constexpr int lunghezzaMassima(Testo t) {
    return definizione(t).lunghezza;
}

// Position of a text control in the record's flat storage.
constexpr int posizioneTesto(Testo t, int indice = 0) {
    int p = 0;
    for (int g = 0; g < static_cast<int>(t); ++g)
        p += kTesti[g].elementi;
    return p + indice;
}
inline constexpr int kNumeroTesti = posizioneTesto(Testo::txtNumeroInterrogazione) + 1;
static_assert(kNumeroTesti == 79, "79 text parameters: 10 of user data, 69 of the unit");

// Option buttons. Each consecutive pair is one choice parameter; exactly one of the pair is set.
enum class Opzione : std::uint8_t {
    optFormatoStandard,
    optFormatoKoraline,
    optVeloce,
    optLenta,
    optBackup,
    optNormale,
    optTone,
    optPulse,
    optAbilitato,
    optDisabilitato,
    optScOff,
    optScOn,
    optTestSuCellulareSi,
    optTestSuCellulareNo,
    optRispostaAbilitata,
    optRispostaDisabilitata,
};
inline constexpr int kNumeroOpzioni = 16;
inline constexpr int kNumeroScelte = kNumeroOpzioni / 2;
inline constexpr std::array<const char*, kNumeroOpzioni> kNomiOpzioni{"optFormatoStandard",
                                                                      "optFormatoKoraline",
                                                                      "optVeloce",
                                                                      "optLenta",
                                                                      "optBackup",
                                                                      "optNormale",
                                                                      "optTone",
                                                                      "optPulse",
                                                                      "optAbilitato",
                                                                      "optDisabilitato",
                                                                      "optScOff",
                                                                      "optScOn",
                                                                      "optTestSuCellulareSi",
                                                                      "optTestSuCellulareNo",
                                                                      "optRispostaAbilitata",
                                                                      "optRispostaDisabilitata"};

constexpr int scelta(Opzione o) {
    return static_cast<int>(o) / 2;
}
constexpr Opzione altraOpzione(Opzione o) {
    return static_cast<Opzione>(static_cast<int>(o) ^ 1);
}
// Option set after "Nuovo" in each pair.
inline constexpr std::array<Opzione, kNumeroScelte> kOpzioniIniziali{Opzione::optFormatoStandard,
                                                                     Opzione::optVeloce,
                                                                     Opzione::optBackup,
                                                                     Opzione::optTone,
                                                                     Opzione::optAbilitato,
                                                                     Opzione::optScOff,
                                                                     Opzione::optTestSuCellulareNo,
                                                                     Opzione::optRispostaAbilitata};

// Check boxes. The first fourteen are the message associations of the eight phone numbers
// (arrays of 8); chkScarsoCredito is a single control.
enum class Spunta : std::uint8_t {
    chkF1,
    chkF2,
    chkF3,
    chkF4,
    chkS1,
    chkS2,
    chkS3,
    chkS4,
    chkS5,
    chkS6,
    chkS7,
    chkS8,
    chkSB,
    chkSL,
    chkScarsoCredito,
};
inline constexpr int kAssociazioniPerNumero = 14;
inline constexpr int kNumeriTelefono = 8;
inline constexpr int kNumeroSpunte = kAssociazioniPerNumero * kNumeriTelefono + 1;
static_assert(kNumeroSpunte == 113);
inline constexpr std::array<const char*, kAssociazioniPerNumero + 1> kNomiSpunte{
    "chkF1", "chkF2", "chkF3", "chkF4", "chkS1", "chkS2", "chkS3",           "chkS4",
    "chkS5", "chkS6", "chkS7", "chkS8", "chkSB", "chkSL", "chkScarsoCredito"};

constexpr int posizioneSpunta(Spunta s, int indice = 0) {
    return s == Spunta::chkScarsoCredito ? kAssociazioniPerNumero * kNumeriTelefono
                                         : indice * kAssociazioniPerNumero + static_cast<int>(s);
}

// A check box's value as the programming files store it. Files written by this program hold
// only 0 and 1; a file may also hold 2, the grayed state, which is kept as it is.
enum StatoSpunta : std::uint8_t { NonSpuntato = 0, Spuntato = 1, Grigio = 2 };

// Drop-down lists; the value is the selected index.
enum class Lista : std::uint8_t {
    cmbFormatoDati,
    cmbSegnalazione1,
    cmbSegnalazione2,
    cmbSegnalazione3
};
inline constexpr int kNumeroListe = 4;
inline constexpr std::array<const char*, kNumeroListe> kNomiListe{
    "cmbFormatoDati", "cmbSegnalazione1", "cmbSegnalazione2", "cmbSegnalazione3"};

inline constexpr std::array<const char*, 6> kVociFormatoDati{
    "Nessuno", "Ademco Contact ID", "Ademco SuperFast", "Scantronic", "Ademco Express", "Surgard"};
inline constexpr std::array<const char*, 3> kVociSegnalazione{
    "Trasmissione dati", "Trasmissione SMS", "Trasmissione fonia"};

constexpr int numeroVoci(Lista l) {
    return l == Lista::cmbFormatoDati ? int(kVociFormatoDati.size())
                                      : int(kVociSegnalazione.size());
}

// A control named as the rest of the program names it: "txtNumero(3)", "optTone", "chkSL(7)".
struct Controllo {
    enum class Tipo : std::uint8_t { Testo, Opzione, Spunta, Lista };
    Tipo tipo;
    std::uint8_t id; // the value of Testo, Opzione, Spunta or Lista
    int indice;      // 0 for a single control

    bool operator==(const Controllo& o) const {
        return tipo == o.tipo && id == o.id && indice == o.indice;
    }
};

// The control of a name, or nothing when no parameter has that name and index.
std::optional<Controllo> trovaControllo(QStringView nome);
// The name of a control, with its index in brackets for a control array.
QString nomeControllo(const Controllo& c);
QString nomeControllo(Testo t, int indice = 0);
QString nomeControllo(Opzione o);
QString nomeControllo(Spunta s, int indice = 0);
QString nomeControllo(Lista l);

} // namespace editor
