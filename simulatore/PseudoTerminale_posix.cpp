/*
 * Configures the terminal through its slave end, then closes that end and hands back the open
 * master with the slave's path.
 */
#include "PseudoTerminale.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <util.h>
#elif defined(__FreeBSD__)
#include <libutil.h>
#else
#include <pty.h>
#endif

namespace simulatore {

bool apriPseudoTerminale(PseudoTerminale& pty) {
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return false;
    // Raw mode keeps the terminal from echoing or translating the binary frames.
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::cfsetispeed(&t, B9600);
    ::cfsetospeed(&t, B9600);
    ::tcsetattr(slave, TCSANOW, &t);
    // ttyname needs the slave still open.
    pty.percorso = QString::fromLocal8Bit(::ttyname(slave));
    ::close(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    pty.master = master;
    return true;
}

} // namespace simulatore
