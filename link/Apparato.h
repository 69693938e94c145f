#pragma once

// The transfer engine with everything it works with: the port, the line that owns it, the two
// watchdogs, the progress indicator and the questions. The window, the command line, the tests
// and the benchmark all build it here, so that the engine is wired the same way everywhere.

#include "Linea.h"
#include "MotoreTrasferimento.h"
#include "Porta.h"
#include "Temporizzatore.h"

#include <memory>

namespace comunicazione {

// What the caller brings; whatever is left empty is the real thing: the serial port and the
// event loop's timers, the latter shortened by `divisoreTempi` for tests on a real line.
struct PartiApparato {
    std::unique_ptr<Porta> porta;
    std::unique_ptr<Temporizzatore> timer1;
    std::unique_ptr<Temporizzatore> timer2;
    int divisoreTempi = 1;
};

class Apparato {
public:
    using Parti = PartiApparato;

    Apparato(IndicatoreAvanzamento& statoFrm, editor::Domande& domande,
             MotoreTrasferimento::CostruisciImmagine costruisciImmagine,
             MotoreTrasferimento::RipristinaImmagine aggiornaCampi, Parti parti = {});
    ~Apparato();
    Apparato(const Apparato&) = delete;
    Apparato& operator=(const Apparato&) = delete;

    Linea& linea() { return *linea_; }
    MotoreTrasferimento& motore() { return *motore_; }
    Temporizzatore& timer1() { return *timer1_; }
    Temporizzatore& timer2() { return *timer2_; }
    // For whoever brought the port and drives it from outside (tests, the benchmark); the
    // program itself reaches the port only through the line.
    Porta& porta() { return *porta_; }

private:
    std::unique_ptr<Porta> porta_;
    std::unique_ptr<Temporizzatore> timer1_;
    std::unique_ptr<Temporizzatore> timer2_;
    std::unique_ptr<Linea> linea_;
    std::unique_ptr<MotoreTrasferimento> motore_;
};

} // namespace comunicazione
