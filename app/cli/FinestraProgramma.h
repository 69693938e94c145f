#pragma once

#include "Opzioni.h"

#include <QString>

#include <memory>

namespace editor {
class Domande;
}

namespace app {
class Form1;
class PerifericaCollegata;
} // namespace app

namespace cli {

class PerifericaDimostrativa;

// The program with its window, as "programmatore [--simulatore] [FILE.krl]" starts it: the main
// window with its commands towards the unit carried out by the serial link, and on request the
// demonstration unit bound as the port for this run of the program.
class FinestraProgramma {
public:
    // `divisoreTempi` shortens the unit's time-outs, for tests.
    explicit FinestraProgramma(editor::Domande& domande, int divisoreTempi = 1);
    ~FinestraProgramma();

    // Starts the demonstration unit before avvia(); false, with `errore`, when it cannot run.
    bool avviaSimulatore(QString& errore, const simulatore::Opzioni& opzioni = {});
    // The start-up sequence; then, when `file` is not empty, that file is opened as "Apri..."
    // opens it (a relative name is taken from the working directory).
    void avvia(const QString& file = {});

    app::Form1& form1() { return *form1_; }
    app::PerifericaCollegata& periferica() { return *periferica_; }
    // The demonstration unit once started, otherwise null.
    const PerifericaDimostrativa* simulatore() const { return simulatore_.get(); }

private:
    std::unique_ptr<app::Form1> form1_;
    std::unique_ptr<app::PerifericaCollegata> periferica_;
    std::unique_ptr<PerifericaDimostrativa> simulatore_;
};

} // namespace cli
