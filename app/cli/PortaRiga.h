#pragma once

#include "PortaSeriale.h"

namespace cli {

// The serial port of a run without a window. It keeps why its last open failed, which the
// message of the window leaves unsaid and which the user of a script has no dialog to ask.
class PortaRiga : public comunicazione::PortaSeriale {
    Q_OBJECT
public:
    using PortaSeriale::PortaSeriale;

    comunicazione::EsitoApertura apri() override;

    // The device and what kept it from opening, once; empty when the last open went well.
    QString motivoMancataApertura();

private:
    QString motivo_;
};

} // namespace cli
