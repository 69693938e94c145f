#pragma once

// The unit that the live test window talks to in the pictures. Where there are pseudo-terminals
// it is the simulator on one, bound as COM1, and the window opens as the menu opens it, through
// the serial port. Elsewhere (the Windows build under wine, which cannot carry a serial line to
// a pseudo-terminal) the simulator answers in memory, behind the program's own line and test.

#include <QString>

#include <memory>

namespace app {
class PerifericaCollegata;
} // namespace app

class QWidget;

namespace strumenti {

class UnitaProva {
public:
    UnitaProva();
    ~UnitaProva();

    // Starts the unit before the window starts; false, with `errore`, when it cannot run.
    bool avvia(QString& errore);
    // Opens the live test over `form1` and has the unit report input 3 active; the window, or
    // null when it did not open.
    QWidget* apriTest(app::PerifericaCollegata& periferica, QWidget& form1);

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

} // namespace strumenti
