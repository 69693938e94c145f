#!/usr/bin/env bash
# Runs a Windows program of the build under wine: CMake's emulator for the Windows tests. The
# wine prefix is the one scripts/windows/test.sh made in a temporary folder, never ~/.wine; Qt's
# and MinGW's DLLs of the build come from the cache through WINEPATH.
set -euo pipefail
[ -n "${WINEPREFIX:-}" ] || { echo "wine.sh: no WINEPREFIX (run the tests with scripts/windows/test.sh)" >&2; exit 1; }
# Wine keeps the variables QT_* of Linux's Qt from Windows programs; a WINE in front passes one.
for variabile in $(compgen -e); do
  case "$variabile" in QT_*) export "WINE$variabile=${!variabile}" ;; esac
done
# Qt Test writes its report on standard output only where the program has a console, which wine
# gives none when the output is a pipe; else the report would go to the debugger.
export WINEQT_FORCE_STDERR_LOGGING=1
exec wine "$@"
