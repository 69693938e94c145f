/*
 * Forks a child that sets its own file size limit, runs the action and passes the result back as
 * its exit status, which the parent collects.
 */
#include "LimiteDimensione.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

std::optional<int> conLimiteDimensione(long byte, const std::function<int()>& azione) {
    const pid_t figlio = fork();
    if (figlio < 0)
        return std::nullopt;
    if (figlio == 0) {
        // Past the limit a write fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{rlim_t(byte), rlim_t(byte)};
        if (setrlimit(RLIMIT_FSIZE, &limite) != 0)
            _exit(255);
        // _exit skips the exit handlers and unflushed stdio buffers that fork copied from the
        // parent.
        _exit(azione());
    }
    int stato = 0;
    if (waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato))
        return std::nullopt;
    return WEXITSTATUS(stato);
}
