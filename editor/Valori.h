#pragma once

#include "Parametri.h"

#include <QString>

#include <array>
#include <cstdint>

namespace editor {

// The plain values of a parameter set, with the enabled state of the two controls that depend
// on an option. Copyable and comparable; DatiProgrammazione adds the rules around it.
struct Valori {
    std::array<QString, kNumeroTesti> testi{};
    // For each choice pair, whether its first button (the even Opzione) is the one set.
    std::array<bool, kNumeroScelte> primaOpzione{};
    std::array<std::uint8_t, kNumeroSpunte> spunte{};
    std::array<int, kNumeroListe> liste{};
    bool creditoAbilitato = false; // chkScarsoCredito
    bool attesaAbilitata = true;   // txtAttesaChiamata with Label3(32) and Label3(33)

    const QString& testo(Testo t, int i = 0) const { return testi[posizioneTesto(t, i)]; }
    bool selezionata(Opzione o) const {
        return primaOpzione[scelta(o)] == (static_cast<int>(o) % 2 == 0);
    }
    std::uint8_t spunta(Spunta s, int i = 0) const { return spunte[posizioneSpunta(s, i)]; }
    int indice(Lista l) const { return liste[static_cast<int>(l)]; }

    bool operator==(const Valori& o) const;
    bool operator!=(const Valori& o) const { return !(*this == o); }
};

// The values a new programming starts with ("Nuovo").
Valori valoriIniziali();

} // namespace editor
