#!/usr/bin/env bash
# Runs the Windows build's tests (scripts/windows/build.sh) under wine, on Qt's offscreen
# platform, with Qt's, MinGW's and libpq's DLLs from the cache on the wine PATH.
#
# No test here talks to a unit: wine 8 cannot carry a serial line to the simulator, for two
# causes, either of which is enough.
# 1. The simulator's line is a pseudo-terminal, which has no modem lines. Wine maps COMn to what
#    dosdevices/comn links to; on a pseudo-terminal TIOCMGET and TIOCGICOUNT fail ("TIOCMGET ...
#    Inappropriate ioctl for device" in wine's log), so wine's WaitCommEvent ends at once with
#    an empty event mask and never reports EV_RXCHAR.
# 2. Even with those answered (a library preloaded into wine that answers TIOCMGET and
#    TIOCGICOUNT for a pseudo-terminal), wine posts no completion to an I/O completion port when
#    WaitCommEvent or an overlapped ReadFile on a serial handle completes at once: a program that
#    waits on the overlapped operation's event receives the simulator's bytes, one that waits on
#    a completion port, as Qt Serial Port does on Windows, never hears of them.
# To see the first: start simulatore-periferica, ln -s its /dev/pts/N
# "$WINEPREFIX/dosdevices/com5", and run a Windows program that does SetCommMask(h, EV_RXCHAR)
# and an overlapped WaitCommEvent on \\.\COM5: it returns at once with mask 0, while a plain
# ReadFile on the same handle reads the simulator's "A"s. The transfer tests on the simulator
# (label pty) run on Linux; on a real Windows machine the transfer is tried across a
# null-modem cable to the simulator on a Linux machine (the developer's guide says how).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/comune.sh
build=${BUILD_DIR:-build-windows}
[ -f "$build/CTestTestfile.cmake" ] || manca "$build, the Windows build (scripts/windows/build.sh)"
qt=$(scripts/windows/qt.sh)
libpq=$(scripts/windows/libpq.sh)
dll_mingw=$(dirname "$(${MINGW}-g++-posix -print-file-name=libstdc++-6.dll)")
dll_pthread=$(dirname "$(${MINGW}-g++-posix -print-file-name=libwinpthread-1.dll)")
source scripts/windows/ambiente-wine.sh
export WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$dll_mingw");$(winepath -w "$dll_pthread");$(winepath -w "$libpq/bin")"
# Qt's offscreen platform on Windows knows only the fonts of the folder QT_QPA_FONTDIR names:
# the free ones the window falls back to on Linux (the system's own stay out of the tests).
# Without fontconfig a generic family such as "sans-serif" takes the first family there: DejaVu
# Sans, as fontconfig gives on Linux, once DejaVu's mathematics face is left out.
mkdir "$TEMP_WINE/font"
ln -s /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/DejaVuS*.ttf \
  "$TEMP_WINE/font/"
export QT_QPA_FONTDIR=$(winepath -w "$TEMP_WINE/font")
cd "$build"
QT_QPA_PLATFORM=offscreen ctest -j "${JOBS:-$(($(nproc) < 8 ? $(nproc) : 8))}" --output-on-failure "$@"
