#pragma once

// The demonstration unit of "programmatore --simulatore": the unit simulator on a
// pseudo-terminal, played on the program's own event loop, so that a newcomer can program,
// read and test a unit without one on the desk. Pseudo-terminals are a POSIX matter: elsewhere
// the unit is not available. One implementation per platform, chosen by the build.

#include "Opzioni.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace cli {

class PerifericaDimostrativa {
public:
    PerifericaDimostrativa();
    ~PerifericaDimostrativa();

    // False where this system has no pseudo-terminals.
    static bool disponibile();
    // What the user is told there.
    static QString testoNonDisponibile() {
        return QStringLiteral("La periferica simulata non è disponibile su questo sistema, che "
                              "non ha pseudo-terminali.");
    }

    // Starts playing the unit; false, with `errore` in the user's words, when it cannot.
    bool avvia(QString& errore, const simulatore::Opzioni& opzioni = {});
    // The device to open as the serial port; empty before avvia().
    QString dispositivo() const;
    // The simulated unit's memory.
    QByteArray memoria() const;

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

} // namespace cli
