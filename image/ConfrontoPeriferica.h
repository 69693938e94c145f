#pragma once

// A parameter set against what a unit holds. The unit keeps each value in its own coding: a
// count as one byte ("05" comes back as "5"), a text in its code page and within its field. A
// fair comparison therefore puts the set through the image and back first, so that only what
// writing the set would really change shows as a difference.

#include "Confronto.h"
#include "DatiProgrammazione.h"

namespace image {

// The set's values as a unit programmed with it gives them back (page 0's user data, which no
// unit holds, come back as "Nuovo" leaves them).
editor::Valori valoriNellaPeriferica(const editor::DatiProgrammazione& dati);

// Every parameter the unit holds whose value would change if the set were written into it;
// each difference shows the set's value as the page shows it and the unit's value. `unita`
// comes from valoriLetti, so that a value the unit holds beyond its field's width shows whole.
QList<editor::Differenza> confrontaConPeriferica(const editor::DatiProgrammazione& dati,
                                                 const editor::Valori& unita);

} // namespace image
