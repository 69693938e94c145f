#pragma once

// The unit's end of a pseudo-terminal, played on a thread of its own so that its clock does
// not wait for the PC's event loop: it writes each ready character "A", notes when it left,
// and notes when the first byte of the PC's answer comes back. With Modo::Periferica it
// answers the PC's frames as a unit does (the simulator's protocol, without its pauses at line
// pace); with Modo::Eco it only says "A" and waits for any byte.

#include <QString>

#include <memory>
#include <vector>

namespace bench {

class UnitaCronometrata {
public:
    enum class Modo { Eco, Periferica };

    explicit UnitaCronometrata(Modo modo);
    ~UnitaCronometrata();

    // Changes the part it plays; only while the PC holds the port closed.
    void setModo(Modo modo);

    // Opens the pseudo-terminal and starts the thread; false where there is none.
    bool avvia();
    // The device the PC opens.
    QString percorsoDispositivo() const;
    // Microseconds from each "A" leaving to the first byte after it arriving, so far.
    std::vector<double> reazioniUs() const;
    void azzera();

    UnitaCronometrata(const UnitaCronometrata&) = delete;
    UnitaCronometrata& operator=(const UnitaCronometrata&) = delete;

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};

} // namespace bench
