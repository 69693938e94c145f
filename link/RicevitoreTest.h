#pragma once

// The live input/output test, as the transfer engine hands it the line while the test is the
// operation in progress (tipoOperazione 3).

#include <QByteArray>

namespace link {

class RicevitoreTest {
public:
    virtual ~RicevitoreTest() = default;
    // One chunk: all bytes one read of the port returned.
    virtual void ricevi(const QByteArray& dati) = 0;
    // The port stopped working and has been closed.
    virtual void portaGuasta() = 0;
};

} // namespace link
