#include "Valori.h"

namespace editor {

bool Valori::operator==(const Valori& o) const {
    return testi == o.testi && primaOpzione == o.primaOpzione && spunte == o.spunte &&
           liste == o.liste && creditoAbilitato == o.creditoAbilitato &&
           attesaAbilitata == o.attesaAbilitata;
}

Valori valoriIniziali() {
    Valori v;
    for (int g = 0; g < kNumeroGruppiTesto; ++g)
        for (int i = 0; i < kTesti[g].elementi; ++i)
            v.testi[posizioneTesto(Testo(g), i)] = QString::fromLatin1(kTesti[g].iniziale);
    for (Opzione o : kOpzioniIniziali)
        v.primaOpzione[scelta(o)] = static_cast<int>(o) % 2 == 0;
    v.liste = kListeIniziali;
    // The controls that depend on an option follow the option a new programming starts with.
    v.creditoAbilitato = v.selezionata(Opzione::optScOn);
    v.attesaAbilitata = v.selezionata(Opzione::optRispostaAbilitata);
    return v;
}

} // namespace editor
