#pragma once

#include <QString>

namespace app {

// The serial port stored by the port dialog: application "Koraline", section "Default", key
// "COM port". Anything but a number from 1 to 6 (nothing stored, an empty or damaged value)
// gives port 1, without a message.
int caricaPortaCom();

// The status bar's text for a port: " Porta seriale COM" followed by the number.
QString testoPortaCom(int portaCom);

} // namespace app
