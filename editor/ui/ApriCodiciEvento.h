#pragma once

#include "DatiProgrammazione.h"

class QWidget;

namespace editor {

// The "..." button beside an event code field: opens the modal picker "Codici evento" for the
// selected reporting format and writes the chosen code into the field. `destinazioneCodice` is
// i for txtAllarme(i) and kBaseRipristino + i for txtRipristino(i). With the format "Nessuno"
// nothing opens.
void apriCodiciEvento(QWidget* genitore, DatiProgrammazione& dati, int destinazioneCodice);

} // namespace editor
