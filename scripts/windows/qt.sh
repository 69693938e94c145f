#!/usr/bin/env bash
# Builds Qt for Windows (Qt Base and Qt Serial Port, cross-compiled with MinGW-w64) once and
# keeps it in the cache, keyed by the version, the options and the inputs; prints the prefix.
# A cache folder is used only when its stamp, written last, is there: an interrupted build is
# thrown away and done again.
set -euo pipefail
cd "$(dirname "$0")/../.."
radice=$PWD
source scripts/windows/comune.sh
richiedi_strumenti_windows
richiedi tclsh "scripts/install-deps.sh --windows"
richiedi make "scripts/install-deps.sh"
# Qt Serial Port's source: the archive named by QTSERIALPORT_TAR, else the one in
# ../shared/third-party beside this checkout or beside the checkout it was cloned from. Only a
# build needs it; it must be the archive whose SHA-256 is this.
serialport_sha256=b7f78616290581f65e27c617aab7dbe34ad6551b71cd647536ce307572638b34
archivio_serialport() {
  local nome=third-party/qtserialport-${QT_VERSIONE}.tar.xz origine
  origine=$(git -C "$radice" remote get-url origin 2>/dev/null || true)
  for candidato in "${QTSERIALPORT_TAR:-}" "$radice/../shared/$nome" "${origine:+$origine/../shared/$nome}"; do
    [ -n "$candidato" ] && [ -r "$candidato" ] && { realpath "$candidato"; return; }
  done
  manca "../shared/$nome, the source of Qt Serial Port ${QT_VERSIONE} (set QTSERIALPORT_TAR to its path)"
}
toolchain=$radice/cmake/windows/mingw-w64.cmake

# Only the modules the program and its tests use (Core, Gui, Widgets, Test, Sql with SQLite,
# Serial Port, and the small Concurrent and Print Support), with the bundled image and font
# libraries. Debian's Qt source comes without SQLite's: Debian's own source package of SQLite
# gives it (its amalgamation, made here with tclsh).
# Debian's source has no wintab.h, so no tablet events. No OpenGL: the widgets paint in
# software, and the offscreen platform the tests use needs none.
opzioni=(-release -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests
         -no-feature-tabletevent -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-xml
         -no-feature-vulkan -qt-sqlite -no-feature-sql-odbc -qt-zlib -qt-libpng
         -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-zstd)
# Debian keeps the host Qt's CMake files under the multiarch folder, which a cross build does
# not search by itself.
ospite_cmake=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/cmake
[ -d "$ospite_cmake/Qt6HostInfo" ] || manca "$ospite_cmake/Qt6HostInfo (scripts/install-deps.sh)"
# The host's own revision of Qt: its tools (moc, rcc, uic) build this one.
ospite=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || manca "qt6-base-dev (scripts/install-deps.sh)"
case "$ospite" in "$QT_VERSIONE"+*) ;; *) manca "qt6-base-dev $QT_VERSIONE (the host has $ospite)" ;; esac
compilatore=$(${MINGW}-g++-posix -dumpversion)
chiave=$( { echo "${opzioni[*]}|$ospite|$compilatore"; cat "$toolchain"; echo "$serialport_sha256  -"; } |
          sha256sum | cut -c1-12)
qt=$CACHE_WINDOWS/qt-${QT_VERSIONE}-$chiave
if [ -e "$qt/.pronto" ]; then
  echo "$qt"
  exit 0
fi

mkdir -p "$CACHE_WINDOWS"
exec 9>"$qt.lock"
flock 9
[ -e "$qt/.pronto" ] && { echo "$qt"; exit 0; }
lavori=${JOBS:-$(($(nproc) < 10 ? $(nproc) : 10))}
serialport=$(archivio_serialport)
[ "$(sha256sum < "$serialport" | cut -d' ' -f1)" = "$serialport_sha256" ] ||
  manca "Qt Serial Port ${QT_VERSIONE} as expected: $serialport is another archive"
rm -rf "$qt" "$qt.lavoro"
mkdir -p "$qt.lavoro"
inizio=$SECONDS
{
  echo "Qt ${QT_VERSIONE} for Windows: building into $qt ($lavori jobs)"
  base=$(scripts/windows/sorgenti-debian.sh "$qt.lavoro" "qt6-base=$ospite")
  sqlite=$(scripts/windows/sorgenti-debian.sh "$qt.lavoro" sqlite3)
  mkdir "$qt.lavoro/sqlite"
  (cd "$qt.lavoro/sqlite" && "$sqlite/configure" --disable-tcl > configure.log 2>&1 &&
     make sqlite3.c > build.log 2>&1) || { tail -20 "$qt.lavoro/sqlite/build.log"; exit 1; }
  mkdir -p "$base/src/3rdparty/sqlite"
  cp "$qt.lavoro/sqlite/sqlite3.c" "$qt.lavoro/sqlite/sqlite3.h" "$base/src/3rdparty/sqlite/"
  mkdir "$qt.lavoro/base"
  cd "$qt.lavoro/base"
  nice -n 10 "$base/configure" -prefix "$qt" "${opzioni[@]}" -- -G Ninja \
    "-DCMAKE_TOOLCHAIN_FILE=$toolchain" "-DQT_HOST_PATH_CMAKE_DIR=$ospite_cmake" > configure.log 2>&1 ||
    { tail -40 configure.log; manca "a working Qt configuration (see $PWD/configure.log)"; }
  nice -n 10 cmake --build . --parallel "$lavori" > build.log 2>&1 ||
    { tail -40 build.log; exit 1; }
  cmake --install . > install.log
  echo "Qt Base built in $((SECONDS - inizio)) s"
  tar -xJf "$serialport" -C "$qt.lavoro"
  mkdir "$qt.lavoro/serialport"
  cd "$qt.lavoro/serialport"
  nice -n 10 "$qt/bin/qt-configure-module" "$qt.lavoro/qtserialport-${QT_VERSIONE}" > configure.log 2>&1 ||
    { tail -40 configure.log; exit 1; }
  nice -n 10 cmake --build . --parallel "$lavori" > build.log 2>&1 || { tail -40 build.log; exit 1; }
  cmake --install . > install.log
  echo "Qt for Windows built in $((SECONDS - inizio)) s"
} >&2
cd "$radice"
rm -rf "$qt.lavoro"
touch "$qt/.pronto"
echo "$qt"
