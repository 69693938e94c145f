#pragma once

#include "DatiProgrammazione.h"
#include "TabellaBlocchi.h"

namespace image {

// Writes every device parameter held in a read image into the parameter set, through the
// record's setters and in the order of the memory map, so that the editor reacts as to a
// user's entries: the modified flag for every value that changes, the dependent controls, the
// rules of the reporting-sequence lists. The user data are left as they are; the image is not
// changed. A block shorter than the table's length reads as if the missing bytes were fill;
// bytes past the length are ignored.
void AggiornaCampi(const ImmagineMemoria& immagine, editor::DatiProgrammazione& dati);

// The values a read image holds, for showing and comparing: those AggiornaCampi gives a new
// parameter set, except that no text is cut at its field's maximum length (a count of 254 in a
// two-digit field reads "254", not "25"). The page 0 user data are as "Nuovo" leaves them.
editor::Valori valoriLetti(const ImmagineMemoria& immagine);

} // namespace image
