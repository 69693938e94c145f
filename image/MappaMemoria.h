#pragma once

// Where every device parameter lies in the unit's memory and how it is coded. The build walks
// this declaration to fill the blocks and the restore walks it to read them back, so the two
// directions cannot disagree. The fields are listed block by block in the order the blocks are
// built and the parameters restored; inside a block they follow one another from offset 0.

#include "Parametri.h"
#include "TabellaBlocchi.h"

#include <array>
#include <cstdint>

namespace image {

enum class Codifica : std::uint8_t {
    Testo,                 // one byte per character, then fill up to the width
    TestoSenzaRiempimento, // SMS: the characters only; the frame layer fills the block
    Cifre,                 // one byte per digit holding its value (not its code), then fill
    CifreSenzaRiempimento, // the account code: its digits only, last in block 2
    CodiceEvento,          // Valore of each hexadecimal digit, then fill up to 3
    Conteggio,             // 255 for an empty text, otherwise its value
    Scelta,                // 0 for the option named by the field, 1 for the other one
    ControlloCredito,      // 0 off, 1 on, 2 on and always send the credit message
    Lista,                 // the selected index
    ListaPiuUno,           // the selected index plus 1
    Associazione1,         // AssociazioneMessaggi1 of the phone number
    Associazione2,         // AssociazioneMessaggi2 of the phone number
};

struct Campo {
    int blocco;
    int offset;
    int larghezza; // bytes the field occupies in the unit
    Codifica codifica;
    editor::Testo testo = {};  // text codings and counts
    int indice = 0;            // element of a control array; the phone number of an association
    editor::Opzione zero = {}; // Scelta: the option coded 0
    editor::Lista lista = {};
};

inline constexpr int kNumeroCampi = 97;

namespace dettaglio {

constexpr std::array<Campo, kNumeroCampi> dichiaraMappa() {
    using editor::Opzione;
    using editor::Testo;
    std::array<Campo, kNumeroCampi> m{};
    int n = 0;
    // Every element of a control array, one after the other.
    auto testi = [&](int blocco, Codifica c, Testo t, int larghezza) {
        for (int i = 0; i < editor::elementi(t); ++i)
            m[n++] = Campo{blocco, larghezza * i, larghezza, c, t, i};
    };
    auto conteggio = [&](int offset, Testo t) {
        m[n++] = Campo{3, offset, 1, Codifica::Conteggio, t};
    };
    auto scelta = [&](int offset, Opzione zero) {
        m[n++] = Campo{3, offset, 1, Codifica::Scelta, {}, 0, zero};
    };
    auto lista = [&](int offset, Codifica c, editor::Lista l) {
        m[n++] = Campo{3, offset, 1, c, {}, 0, {}, l};
    };

    testi(1, Codifica::Testo, Testo::txtCentrale, 20);

    m[n++] = Campo{2, 0, 6, Codifica::Cifre, Testo::txtCodiceBlocco};
    // The PC code has 4 digits in a field of 10; reading all 10 and cutting the text at 4
    // characters gives the same text as reading the first 4 bytes.
    m[n++] = Campo{2, 6, 10, Codifica::Cifre, Testo::txtCodicePC};
    m[n++] = Campo{2, 16, 6, Codifica::CifreSenzaRiempimento, Testo::txtCodice};

    conteggio(0, Testo::txtNumeroSquilli);
    scelta(1, Opzione::optRispostaAbilitata); // before the wait, which it may empty
    conteggio(2, Testo::txtAttesaChiamata);
    conteggio(3, Testo::txtNumeroChiamate);
    conteggio(4, Testo::txtNumeroRipetizioni);
    lista(5, Codifica::Lista, editor::Lista::cmbFormatoDati);
    scelta(6, Opzione::optTone);
    scelta(7, Opzione::optVeloce);
    conteggio(8, Testo::txtNumeroSms);
    conteggio(9, Testo::txtTestPeriodico);
    conteggio(10, Testo::txtTentativiDati);
    // The line tone check is coded 1 when enabled, the opposite sense of the other choices.
    scelta(11, Opzione::optDisabilitato);
    conteggio(12, Testo::txtAssenzaLinea);
    conteggio(13, Testo::txtAvariaCellulare);
    lista(14, Codifica::ListaPiuUno, editor::Lista::cmbSegnalazione1);
    lista(15, Codifica::ListaPiuUno, editor::Lista::cmbSegnalazione2);
    lista(16, Codifica::ListaPiuUno, editor::Lista::cmbSegnalazione3);
    conteggio(17, Testo::txtNumeroChiamateTest);
    conteggio(18, Testo::txtTestGsm);
    scelta(19, Opzione::optTestSuCellulareSi);
    m[n++] = Campo{3, 20, 1, Codifica::ControlloCredito};
    scelta(21, Opzione::optFormatoStandard);
    scelta(22, Opzione::optNormale);

    for (int k = 0; k < editor::kNumeriTelefono; ++k) {
        m[n++] = Campo{4 + k, 0, 18, Codifica::Testo, Testo::txtNumero, k};
        m[n++] = Campo{4 + k, 18, 1, Codifica::Associazione1, {}, k};
        m[n++] = Campo{4 + k, 19, 1, Codifica::Associazione2, {}, k};
    }
    for (int k = 0; k < editor::kNumeroSms; ++k)
        m[n++] = Campo{12 + k, 0, 80, Codifica::TestoSenzaRiempimento, Testo::txtSMS, k};

    testi(22, Codifica::Testo, Testo::txtInterrogazioneRemota, 20);
    testi(23, Codifica::CodiceEvento, Testo::txtAllarme, 3);
    testi(24, Codifica::CodiceEvento, Testo::txtRipristino, 3);
    testi(25, Codifica::Testo, Testo::txtNumeroRemoto, 20);
    testi(26, Codifica::Testo, Testo::txtNumeroSopravvivenza, 20);
    testi(27, Codifica::Testo, Testo::txtNumeroInterrogazione, 20);
    return m;
}

} // namespace dettaglio

inline constexpr std::array<Campo, kNumeroCampi> kMappaMemoria = dettaglio::dichiaraMappa();

namespace dettaglio {

constexpr bool senzaRiempimento(Codifica c) {
    return c == Codifica::TestoSenzaRiempimento || c == Codifica::CifreSenzaRiempimento;
}

// Every block 1 to 27 is laid out, in number order, each field starting where the one before
// it ends and none reaching past its block. A field built without fill may be shorter than its
// width, so nothing may follow it in its block.
constexpr bool campiContigui() {
    int blocco = 0;
    int fine = 0;
    bool ultimo = false;
    for (const Campo& c : kMappaMemoria) {
        if (c.blocco != blocco) {
            if (c.blocco != blocco + 1)
                return false;
            blocco = c.blocco;
            fine = 0;
            ultimo = false;
        }
        if (ultimo || c.offset != fine || c.offset + c.larghezza > image::blocco(blocco).lunghezza)
            return false;
        fine = c.offset + c.larghezza;
        ultimo = senzaRiempimento(c.codifica);
    }
    return blocco == kNumeroBlocchi;
}
static_assert(campiContigui());

} // namespace dettaglio

} // namespace image
