#pragma once

// The live input/output test, as the transfer engine hands it the line while the test holds it.

#include "Porta.h"

#include <QByteArray>

namespace comunicazione {

class RicevitoreTest {
public:
    virtual ~RicevitoreTest() = default;
    // All bytes one read of the port returned.
    virtual void ricevi(const QByteArray& dati) = 0;
    // The port stopped working and has been closed.
    virtual void portaGuasta(Guasto tipo) = 0;
};

} // namespace comunicazione
