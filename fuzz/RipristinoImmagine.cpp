// libFuzzer target: any bytes as the blocks a reading run receives from the unit, put back
// into the parameter set and built into an image again.

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"
#include "DatiProgrammazione.h"
#include "Invarianti.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The input cut into the 27 blocks at the table's lengths; past the end of the input the
// blocks come short or empty, as from a unit that sent less.
image::ImmagineMemoria immagineDa(QByteArrayView byte) {
    image::ImmagineMemoria immagine;
    qsizetype inizio = 0;
    for (int n = 1; n <= image::kNumeroBlocchi; ++n) {
        const qsizetype lunghezza =
            std::min<qsizetype>(image::blocco(n).lunghezza, byte.size() - inizio);
        if (lunghezza > 0)
            immagine[n] = byte.sliced(inizio, lunghezza).toByteArray();
        inizio += std::max<qsizetype>(lunghezza, 0);
    }
    return immagine;
}

void verificaImmagine(const image::ImmagineMemoria& immagine) {
    for (int n = 1; n <= image::kNumeroBlocchi; ++n)
        fuzz::verifica(immagine[n].size() <= image::blocco(n).lunghezza,
                       "a built block longer than the table's length");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* byte, std::size_t dimensione) {
    const QByteArrayView letti(reinterpret_cast<const char*>(byte), qsizetype(dimensione));
    const image::ImmagineMemoria ricevuta = immagineDa(letti);
    editor::DatiProgrammazione dati;
    const editor::Valori utente = dati.valori();
    image::AggiornaCampi(ricevuta, dati);
    fuzz::verificaValori(dati.valori());
    for (int g = 0; g < editor::kNumeroGruppiTesto; ++g) {
        const auto t = editor::Testo(g);
        if (!editor::definizione(t).datiUtente)
            continue;
        for (int i = 0; i < editor::elementi(t); ++i)
            fuzz::verifica(dati.testo(t, i) == utente.testo(t, i),
                           "a unit's image changed the user data");
    }

    // What was put back must build into an image that puts back the same values.
    const image::ImmagineMemoria costruita = image::costruisciImmagine(dati);
    verificaImmagine(costruita);
    editor::DatiProgrammazione ancora;
    image::AggiornaCampi(costruita, ancora);
    fuzz::verifica(ancora.valori() == dati.valori(), "a rebuilt image restores other values");
    return 0;
}
