#pragma once

// The programming sheet on paper: Qt's print dialog, then the chosen printer; Qt's print
// preview, which prints from its own window too.

#include "SchedaProgrammazione.h"

class QWidget;

namespace app {

// False when the user closed the dialog without printing, or the printer refused the job.
bool stampaConDialogo(const rapporto::Scheda& scheda, QWidget* genitore);
void anteprimaScheda(const rapporto::Scheda& scheda, QWidget* genitore);

} // namespace app
