// The commands on the unit's side: "Programma", "Carica", "Configurazione", "Test ingressi
// uscite", "Programma con verifica..." and "Confronta con la periferica...".

#include "Attesa.h"
#include "ComandiFile.h"
#include "ComandiPeriferica.h"
#include "Contesto.h"

namespace app::comandi {

namespace {

// Any command on the unit's side, busy until the window of the command is shown: it waits for
// the user with the arrow.
void conPeriferica(Contesto& c, void (ComandiPeriferica::*operazione)()) {
    if (!c.periferica)
        return;
    const Attesa occupato;
    (c.periferica->*operazione)();
}

// The commands that read the parameter set and hand it to the unit, or compare it with the
// unit's.
void versoPeriferica(Contesto& c, void (ComandiPeriferica::*operazione)()) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    conPeriferica(c, operazione);
}

} // namespace

void programma(Contesto& c) {
    versoPeriferica(c, &ComandiPeriferica::programma);
}

// The unit's values replace the parameters: unsaved edits are offered for saving first, as
// before "Nuovo" and "Apri...".
void carica(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    if (!c.periferica || !c.file.domandaSalvataggio())
        return;
    conPeriferica(c, &ComandiPeriferica::carica);
}

void configurazione(Contesto& c) {
    c.superficie.inizioComando();
    conPeriferica(c, &ComandiPeriferica::configura);
}

void testIngressiUscite(Contesto& c) {
    c.superficie.inizioComando();
    conPeriferica(c, &ComandiPeriferica::testIngressiUscite);
}

void programmaConVerifica(Contesto& c) {
    versoPeriferica(c, &ComandiPeriferica::programmaConVerifica);
}

// The unit is read into a set of its own; the document changes only if the user takes the
// unit's values in the comparison window.
void confrontaConPeriferica(Contesto& c) {
    versoPeriferica(c, &ComandiPeriferica::confrontaConPeriferica);
}

} // namespace app::comandi
