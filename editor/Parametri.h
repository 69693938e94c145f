#pragma once

// The catalogue of every parameter of a programming: its control name, how many elements its
// control array has, its maximum length, the characters it accepts, its correction on leaving
// and the value a new programming starts with. Everything else (the record, the file layout,
// the memory map, the pages) refers to parameters through the identifiers declared here.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace editor {

// Characters a text field accepts from the keyboard.
enum class Classe : std::uint8_t {
    Cifre,       // 0 to 9
    CifreEP,     // 0 to 9 and P; p is entered as P
    UnaCifra,    // 1 to 9
    Esadecimale, // 0 to 9 and A to F; a to f are entered as capitals
    Libero,      // anything
    // Anything but "ÿ": a text the unit holds ends at its fill byte 255, which is that
    // character's byte in the code page, so the unit would cut the text there.
    LiberoPeriferica,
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

// Each catalogue below is one list, expanded into the enumeration of its identifiers and into
// its table, so that a control name is the identifier's own spelling and the two cannot part.
// Counting a list's entries.
#define PARAMETRI_UNO(...) 1,
constexpr int numeroVociElenco(std::initializer_list<int> voci) {
    return static_cast<int>(voci.size());
}

// Text parameters, one identifier per control name; arrays are addressed with an index.
// X(control name, elements: 1 for a single control or the array size, maximum length,
//   characters accepted (Classe), correction on leaving (Correzione), value after "Nuovo",
//   page 0's user data: saved in files, never sent to the unit)
#define PARAMETRI_TESTI(X)                                                                         \
    /* Page 0, user data */                                                                        \
    X(txtNome, 1, 40, Libero, Nessuna, "", true)                                                   \
    X(txtTitolo, 1, 30, Libero, Nessuna, "", true)                                                 \
    X(txtIndirizzo, 1, 40, Libero, Nessuna, "", true)                                              \
    X(txtLocalita, 1, 20, Libero, Nessuna, "", true)                                               \
    X(txtCap, 1, 5, Libero, Nessuna, "", true)                                                     \
    X(txtTelefono1, 1, 20, Libero, Nessuna, "", true)                                              \
    X(txtTelefono2, 1, 20, Libero, Nessuna, "", true)                                              \
    X(txtFax, 1, 20, Libero, Nessuna, "", true)                                                    \
    X(txtEmail, 1, 40, Libero, Nessuna, "", true)                                                  \
    X(txtNote, 1, 300, Libero, Nessuna, "", true)                                                  \
    /* Page 1 */                                                                                   \
    X(txtCentrale, 4, 18, CifreEP, Nessuna, "", false)                                             \
    X(txtCodice, 1, 4, Cifre, ZeriASinistra, "0000", false)                                        \
    X(txtTentativiDati, 1, 1, UnaCifra, Nessuna, "8", false)                                       \
    X(txtAllarme, 12, 3, Esadecimale, Nessuna, "", false)                                          \
    X(txtRipristino, 11, 3, Esadecimale, Nessuna, "", false)                                       \
    /* Page 2 */                                                                                   \
    X(txtNumeroChiamate, 1, 1, UnaCifra, Nessuna, "2", false)                                      \
    X(txtNumeroRipetizioni, 1, 1, UnaCifra, Nessuna, "3", false)                                   \
    X(txtNumeroSms, 1, 1, UnaCifra, Nessuna, "1", false)                                           \
    X(txtAssenzaLinea, 1, 1, UnaCifra, Nessuna, "1", false)                                        \
    X(txtAvariaCellulare, 1, 1, UnaCifra, Nessuna, "2", false)                                     \
    X(txtCodiceBlocco, 1, 6, Cifre, Nessuna, "907264", false)                                      \
    /* Page 3 */                                                                                   \
    X(txtNumero, 8, 18, CifreEP, AssociazioniNumero, "", false)                                    \
    /* Page 4 */                                                                                   \
    X(txtSMS, 10, 80, LiberoPeriferica, Nessuna, "", false)                                        \
    /* Page 5 */                                                                                   \
    X(txtTestPeriodico, 1, 3, Cifre, Massimo240, "0", false)                                       \
    X(txtInterrogazioneRemota, 3, 18, Cifre, Nessuna, "", false)                                   \
    X(txtTestGsm, 1, 3, Cifre, Massimo240, "0", false)                                             \
    X(txtNumeroChiamateTest, 1, 1, UnaCifra, Nessuna, "3", false)                                  \
    X(txtNumeroSopravvivenza, 3, 18, Cifre, Nessuna, "", false)                                    \
    /* Page 6 */                                                                                   \
    X(txtNumeroSquilli, 1, 2, Cifre, Massimo15, "15", false)                                       \
    X(txtAttesaChiamata, 1, 2, Cifre, Massimo90, "40", false)                                      \
    X(txtNumeroRemoto, 3, 18, Cifre, Nessuna, "", false)                                           \
    X(txtCodicePC, 1, 4, Cifre, ZeriASinistra, "7395", false)                                      \
    X(txtNumeroInterrogazione, 1, 18, Cifre, Nessuna, "", false)

enum class Testo : std::uint8_t {
#define PARAMETRI_TESTO(nome, elementi, lunghezza, classe, correzione, iniziale, datiUtente) nome,
    PARAMETRI_TESTI(PARAMETRI_TESTO)
#undef PARAMETRI_TESTO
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

inline constexpr int kNumeroGruppiTesto = numeroVociElenco({PARAMETRI_TESTI(PARAMETRI_UNO)});

// In the order of the enumeration above.
inline constexpr std::array<DefTesto, kNumeroGruppiTesto> kTesti{{
#define PARAMETRI_TESTO(nome, elementi, lunghezza, classe, correzione, iniziale, datiUtente)       \
    {#nome, elementi, lunghezza, Classe::classe, Correzione::correzione, iniziale, datiUtente},
    PARAMETRI_TESTI(PARAMETRI_TESTO)
#undef PARAMETRI_TESTO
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
inline constexpr int kNumeroSms = elementi(Testo::txtSMS);

// Option buttons. Each consecutive pair is one choice parameter; exactly one of the pair is set.
// X(first button, second button, the one set after "Nuovo")
#define PARAMETRI_SCELTE(X)                                                                        \
    X(optFormatoStandard, optFormatoKoraline, optFormatoStandard)                                  \
    X(optVeloce, optLenta, optVeloce)                                                              \
    X(optBackup, optNormale, optBackup)                                                            \
    X(optTone, optPulse, optTone)                                                                  \
    X(optAbilitato, optDisabilitato, optAbilitato)                                                 \
    X(optScOff, optScOn, optScOff)                                                                 \
    X(optTestSuCellulareSi, optTestSuCellulareNo, optTestSuCellulareNo)                            \
    X(optRispostaAbilitata, optRispostaDisabilitata, optRispostaAbilitata)

enum class Opzione : std::uint8_t {
#define PARAMETRI_SCELTA(primo, secondo, iniziale) primo, secondo,
    PARAMETRI_SCELTE(PARAMETRI_SCELTA)
#undef PARAMETRI_SCELTA
};
inline constexpr int kNumeroScelte = numeroVociElenco({PARAMETRI_SCELTE(PARAMETRI_UNO)});
inline constexpr int kNumeroOpzioni = 2 * kNumeroScelte;
inline constexpr std::array<const char*, kNumeroOpzioni> kNomiOpzioni{
#define PARAMETRI_SCELTA(primo, secondo, iniziale) #primo, #secondo,
    PARAMETRI_SCELTE(PARAMETRI_SCELTA)
#undef PARAMETRI_SCELTA
};

constexpr int scelta(Opzione o) {
    return static_cast<int>(o) / 2;
}
constexpr Opzione altraOpzione(Opzione o) {
    return static_cast<Opzione>(static_cast<int>(o) ^ 1);
}
// Option set after "Nuovo" in each pair.
inline constexpr std::array<Opzione, kNumeroScelte> kOpzioniIniziali{
#define PARAMETRI_SCELTA(primo, secondo, iniziale) Opzione::iniziale,
    PARAMETRI_SCELTE(PARAMETRI_SCELTA)
#undef PARAMETRI_SCELTA
};
constexpr bool opzioniInizialiNeiLoroPaia() {
    for (int c = 0; c < kNumeroScelte; ++c)
        if (scelta(kOpzioniIniziali[c]) != c)
            return false;
    return true;
}
static_assert(opzioniInizialiNeiLoroPaia(), "each pair starts with one of its own buttons");

// Check boxes. The first fourteen are the message associations of the eight phone numbers
// (arrays of 8); chkScarsoCredito, the last, is a single control.
#define PARAMETRI_SPUNTE(X)                                                                        \
    X(chkF1)                                                                                       \
    X(chkF2)                                                                                       \
    X(chkF3)                                                                                       \
    X(chkF4)                                                                                       \
    X(chkS1)                                                                                       \
    X(chkS2)                                                                                       \
    X(chkS3)                                                                                       \
    X(chkS4)                                                                                       \
    X(chkS5)                                                                                       \
    X(chkS6)                                                                                       \
    X(chkS7)                                                                                       \
    X(chkS8)                                                                                       \
    X(chkSB)                                                                                       \
    X(chkSL)                                                                                       \
    X(chkScarsoCredito)

enum class Spunta : std::uint8_t {
#define PARAMETRI_SPUNTA(nome) nome,
    PARAMETRI_SPUNTE(PARAMETRI_SPUNTA)
#undef PARAMETRI_SPUNTA
};
inline constexpr int kAssociazioniPerNumero = static_cast<int>(Spunta::chkScarsoCredito);
inline constexpr int kNumeriTelefono = elementi(Testo::txtNumero);
inline constexpr int kNumeroSpunte = kAssociazioniPerNumero * kNumeriTelefono + 1;
static_assert(kNumeroSpunte == 113);
inline constexpr int kNumeroTipiSpunta = numeroVociElenco({PARAMETRI_SPUNTE(PARAMETRI_UNO)});
static_assert(kNumeroTipiSpunta == kAssociazioniPerNumero + 1, "chkScarsoCredito comes last");
inline constexpr std::array<const char*, kNumeroTipiSpunta> kNomiSpunte{
#define PARAMETRI_SPUNTA(nome) #nome,
    PARAMETRI_SPUNTE(PARAMETRI_SPUNTA)
#undef PARAMETRI_SPUNTA
};

constexpr int posizioneSpunta(Spunta s, int indice = 0) {
    return s == Spunta::chkScarsoCredito ? kAssociazioniPerNumero * kNumeriTelefono
                                         : indice * kAssociazioniPerNumero + static_cast<int>(s);
}

// A check box's value as the programming files store it. Files written by this program hold
// only 0 and 1; a file may also hold 2, the grayed state, which is kept as it is.
enum StatoSpunta : std::uint8_t { NonSpuntato = 0, Spuntato = 1, Grigio = 2 };

// Drop-down lists; the value is the selected index.
// X(control name, index after "Nuovo")
#define PARAMETRI_LISTE(X)                                                                         \
    X(cmbFormatoDati, 0)                                                                           \
    X(cmbSegnalazione1, 0)                                                                         \
    X(cmbSegnalazione2, 1)                                                                         \
    X(cmbSegnalazione3, 2)

enum class Lista : std::uint8_t {
#define PARAMETRI_LISTA(nome, iniziale) nome,
    PARAMETRI_LISTE(PARAMETRI_LISTA)
#undef PARAMETRI_LISTA
};
inline constexpr int kNumeroListe = numeroVociElenco({PARAMETRI_LISTE(PARAMETRI_UNO)});
inline constexpr std::array<const char*, kNumeroListe> kNomiListe{
#define PARAMETRI_LISTA(nome, iniziale) #nome,
    PARAMETRI_LISTE(PARAMETRI_LISTA)
#undef PARAMETRI_LISTA
};
inline constexpr std::array<int, kNumeroListe> kListeIniziali{
#define PARAMETRI_LISTA(nome, iniziale) iniziale,
    PARAMETRI_LISTE(PARAMETRI_LISTA)
#undef PARAMETRI_LISTA
};

inline constexpr std::array<const char*, 6> kVociFormatoDati{
    "Nessuno", "Ademco Contact ID", "Ademco SuperFast", "Scantronic", "Ademco Express", "Surgard"};
inline constexpr std::array<const char*, 3> kVociSegnalazione{
    "Trasmissione dati", "Trasmissione SMS", "Trasmissione fonia"};
// The ways of reporting. After cmbFormatoDati the lists are the reporting sequence, one list
// for each way, each way once.
inline constexpr int kNumeroSegnalazioni = int(kVociSegnalazione.size());
static_assert(kNumeroListe == 1 + kNumeroSegnalazioni);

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
