#pragma once

// Peak resident memory of another program, measured in a child process of its own.

#include <QProcessEnvironment>
#include <QString>

#include <optional>

namespace bench {

// Starts `programma`, waits until its peak resident memory has stopped growing (start-up is
// over), ends it and gives that peak in MiB; nothing where the system cannot tell.
std::optional<double> piccoMemoriaDopoAvvio(const QString& programma,
                                            const QProcessEnvironment& ambiente);

} // namespace bench
