#include "ProcessoAttivo.h"

#include <cerrno>

#include <signal.h>

namespace sistema {

bool processoAttivo(qint64 pid) {
    // A process of another user answers "not permitted", which means it is there.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace sistema
