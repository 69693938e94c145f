#pragma once

// Whether a process still runs. Apart from the link's own headers: the system's declare a
// function named like the link's namespace.

#include <QtGlobal>

namespace sistema {

bool processoAttivo(qint64 pid);

} // namespace sistema
