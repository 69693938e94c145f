/*
 * Passes the set through the image coding before comparing it with a unit's values.
 */
#include "ConfrontoPeriferica.h"

#include "AggiornaCampi.h"
#include "CostruisciImmagine.h"

namespace image {

editor::Valori valoriNellaPeriferica(const editor::DatiProgrammazione& dati) {
    return valoriLetti(costruisciImmagine(dati));
}

QList<editor::Differenza> confrontaConPeriferica(const editor::DatiProgrammazione& dati,
                                                 const editor::Valori& unita) {
    QList<editor::Differenza> differenze =
        editor::confronta(valoriNellaPeriferica(dati), unita, editor::Ambito::SoloPeriferica);
    // The comparison ran on recoded values, where "05" has become "5", so the set's own text is
    // put back for display.
    for (editor::Differenza& d : differenze)
        d.valoreA = editor::valoreLeggibile(dati.valori(), d.parametro);
    return differenze;
}

} // namespace image
