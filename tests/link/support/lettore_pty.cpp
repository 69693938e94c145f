// A second program reading a serial device, as a terminal program or a service does: it opens
// the device, prints "pronto" once it holds it, and reads whatever arrives until it is killed.
// "bloccante" reads at once and again (with the line's settings the port uses, a read without
// bytes returns at once, so this one takes every byte it can); "select" waits for the device
// to be readable first, as terminal programs do.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc != 3)
        return 2;
    const bool conSelect = std::strcmp(argv[1], "select") == 0;
    const int fd = ::open(argv[2], O_RDWR | O_NOCTTY);
    if (fd < 0)
        return 1;
    termios t{};
    if (::tcgetattr(fd, &t) == 0) {
        ::cfmakeraw(&t);
        ::tcsetattr(fd, TCSANOW, &t);
    }
    std::puts("pronto");
    std::fflush(stdout);
    char buffer[256];
    for (;;) {
        if (conSelect) {
            fd_set pronti;
            FD_ZERO(&pronti);
            FD_SET(fd, &pronti);
            if (::select(fd + 1, &pronti, nullptr, nullptr, nullptr) < 0 && errno != EINTR)
                return 1;
        }
        if (::read(fd, buffer, sizeof buffer) < 0 && errno != EINTR && errno != EAGAIN)
            return 1;
    }
}
