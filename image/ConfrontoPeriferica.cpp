#include "ConfrontoPeriferica.h"

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"

namespace image {

editor::Valori valoriNellaPeriferica(const editor::DatiProgrammazione& dati) {
    editor::DatiProgrammazione ritorno;
    AggiornaCampi(costruisciImmagine(dati), ritorno);
    return ritorno.valori();
}

QList<editor::Differenza> confrontaConPeriferica(const editor::DatiProgrammazione& dati,
                                                 const editor::Valori& unita) {
    QList<editor::Differenza> differenze =
        editor::confronta(valoriNellaPeriferica(dati), unita, editor::Ambito::SoloPeriferica);
    for (editor::Differenza& d : differenze)
        d.valoreA = editor::valoreLeggibile(dati.valori(), d.parametro);
    return differenze;
}

} // namespace image
