#pragma once

// What only the operating system can tell: another program's peak memory, this thread's CPU
// time. One implementation per system (Sistema_linux.cpp, Sistema_altri.cpp).

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace bench {

// Starts `programma`, waits until its peak resident memory has stopped growing (start-up is
// over), ends it and gives that peak in MiB; nothing where the system cannot tell.
std::optional<double> piccoMemoriaDopoAvvio(const QString& programma,
                                            const QProcessEnvironment& ambiente);

// CPU time the calling thread has used so far, in microseconds; nothing where the system
// cannot tell.
std::optional<double> tempoCpuThreadUs();

} // namespace bench
