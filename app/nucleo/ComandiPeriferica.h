#pragma once

#include "ProgrammazioneVerificata.h"
#include "TabellaBlocchi.h"

#include <functional>

namespace app {

// The commands that talk to the unit over the serial line. The main window shows the hourglass
// and corrects the field holding the focus before programma() and carica(); each
// implementation disables the main window while its own window is shown and enables it again
// when that window closes.
struct Copia;

class ComandiPeriferica {
public:
    virtual ~ComandiPeriferica() = default;
    virtual void programma() = 0;          // "Programma": write the parameter set into the unit
    virtual void carica() = 0;             // "Carica": read the unit's programming back
    virtual void configura() = 0;          // "Configurazione": the port dialog
    virtual void testIngressiUscite() = 0; // "Test ingressi uscite"
    // "Programma con verifica...": copy, program, read back and compare.
    virtual void programmaConVerifica() {}
    // "Confronta con la periferica...": read the unit and compare it with the parameter set.
    virtual void confrontaConPeriferica() {}
    // "Ripristina nella periferica" of the copies' list: the copy's exact image written back
    // into the unit and verified byte for byte, after the question.
    virtual void ripristina(const Copia&) {}
    // An exact image written into the unit and read back byte for byte, the question asked
    // already; `fatto` hears how it went.
    virtual void
    ripristinaImmagine(const image::ImmagineMemoria&,
                       const std::function<void(const ProgrammazioneVerificata::Resoconto&)>&) {}
};

} // namespace app
