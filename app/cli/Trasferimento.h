#pragma once

// A programming or reading run of the transfer engine without a window, on the event loop of
// the caller's core application: the same engine, serial port and timers as the window's, with
// the progress and the messages on standard error.

#include "DatiProgrammazione.h"

#include <QString>
#include <QTextStream>

namespace cli {

// Programs the unit on `dispositivo` with the parameter set. True when the unit took it all.
bool programmaPeriferica(const QString& dispositivo, const editor::DatiProgrammazione& dati,
                         QTextStream& err);

// Reads the unit on `dispositivo` into the parameter set. True when every block came in; on
// failure the parameter set may hold part of the unit's programming.
bool leggiPeriferica(const QString& dispositivo, editor::DatiProgrammazione& dati,
                     QTextStream& err);

} // namespace cli
