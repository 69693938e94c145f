#!/usr/bin/env bash
# Runs a Windows program of the build under wine: CMake's emulator for the Windows tests. The
# wine prefix is the one scripts/windows/test.sh made in a temporary folder, never ~/.wine; Qt's
# and MinGW's DLLs of the build come from the cache through WINEPATH.
set -euo pipefail
[ -n "${WINEPREFIX:-}" ] || { echo "wine.sh: no WINEPREFIX (run the tests with scripts/windows/test.sh)" >&2; exit 1; }
exec wine "$@"
