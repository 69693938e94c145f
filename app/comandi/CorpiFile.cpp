// "Nuovo", "Apri...", "Salva", "Salva come..." and "Uscita".

#include "ComandiFile.h"
#include "Contesto.h"

namespace app::comandi {

void nuovo(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    // dopoNuovo() runs only when file.nuovo() returns true; on false this body does nothing
    // further to the window.
    if (c.file.nuovo())
        c.superficie.dopoNuovo();
}

void apri(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    c.file.apri();
}

void salva(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    c.file.salva();
}

void salvaCome(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.correggiCampoConFuoco();
    c.file.salvaCome();
}

// Unlike the four bodies above, this one does not correct the focused field before it goes on to
// chiudi().
void uscita(Contesto& c) {
    c.superficie.inizioComando();
    c.superficie.chiudi();
}

} // namespace app::comandi
