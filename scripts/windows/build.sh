#!/usr/bin/env bash
# Builds the Windows program here: Qt for Windows and libpq with OpenSSL from the cache (built on
# the first run, see qt.sh and libpq.sh), then the program and its tests cross-compiled with
# MinGW-w64 into BUILD_DIR (build-windows), the program installed complete into
# BUILD_DIR/installato and its NSIS installer beside it. The tests run under wine with
# scripts/windows/test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
radice=$PWD
source scripts/windows/comune.sh
scripts/install-deps.sh --windows
richiedi_strumenti_windows
richiedi makensis "scripts/install-deps.sh --windows"
qt=$(scripts/windows/qt.sh)
libpq=$(scripts/windows/libpq.sh)
build=${BUILD_DIR:-build-windows}
lavori=${JOBS:-$(($(nproc) < 10 ? $(nproc) : 10))}
# A build made against another Qt (other options, another version) starts over.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qF "$qt/" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
mkdir -p "$build"
avvisi=$(realpath "$build")/avvisi-terze-parti.txt
scripts/windows/avvisi.sh "$libpq" "$avvisi"

"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "-DQT_CHAINLOAD_TOOLCHAIN_FILE=$radice/cmake/windows/mingw-w64.cmake" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$radice/scripts/windows/wine.sh" \
  "-DPROGRAMMATORE_LIBPQ_WINDOWS=$libpq" \
  "-DPROGRAMMATORE_AVVISI_WINDOWS=$avvisi" \
  -DPROGRAMMATORE_BENCH=OFF > "$build.configure.log" 2>&1 ||
  { tail -30 "$build.configure.log"; exit 1; }
rm -f "$build.configure.log"
nice -n 10 cmake --build "$build" --parallel "$lavori"
rm -rf "$build/installato"
cmake --install "$build" --component programma --prefix "$build/installato" > /dev/null
# Signed when a certificate is given (scripts/windows/firma.sh), the program in the installer
# too (cmake/windows/FirmaPacchetto.cmake); otherwise each says it stays unsigned.
scripts/windows/firma.sh "$build/installato/bin/programmatore.exe"
(cd "$build" && cpack -G NSIS -C Release > cpack.log 2>&1) || { tail -30 "$build/cpack.log"; exit 1; }
grep -h "^firma:" "$build/cpack.log" >&2 || true
installatore=$(ls "$build"/programmatore-59347-*-win64.exe)
scripts/windows/firma.sh "$installatore"
echo "$installatore"
