#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build, run and test, when missing.
set -euo pipefail
# The install check (tests/cli) rebuilds a prefix's MIME and desktop databases and asks xdg-mime,
# whose plain back end is `mimetype`, for a .krl file's type.
# Qt's own texts (file dialogs, standard buttons, context menus) in Italian: qt6-translations-l10n.
# A proportional face for the window (fonts-dejavu-core) beside the fields' metric-compatible
# Courier (fonts-liberation): with the latter alone "sans-serif" is a monospaced face.
# The installations archive: Qt SQL's SQLite and PostgreSQL drivers, loaded as plug-ins, and the
# PostgreSQL server whose initdb and pg_ctl the team-archive tests start a server of their own with,
# and openssl, which makes the CA and certificate of the server the TLS tests reach over TCP.
pacchetti=(build-essential cmake qt6-base-dev qt6-serialport-dev qt6-translations-l10n libgl-dev
           fonts-liberation fonts-dejavu-core shared-mime-info desktop-file-utils xdg-utils
           libfile-mimeinfo-perl libqt6sql6-sqlite libqt6sql6-psql postgresql openssl)
case "${1:-}" in
  # What the sanitizer build, the fuzzers, static analysis and screenshots need, and pdftoppm
  # (poppler-utils) to look at an exported report's pages as pictures.
  --instruments) pacchetti=(clang libclang-rt-14-dev clang-tidy clang-format xvfb xauth openbox
                            poppler-utils) ;;
  # What scripts/package.sh and scripts/check-package.sh need besides the build.
  --pacchetto) pacchetti=(dpkg-dev file lintian man-db desktop-file-utils appstream
                          shared-mime-info xdg-utils) ;;
  # The Windows build (scripts/windows): MinGW-w64 with posix threads, the host's Qt tools of
  # the same version, dpkg-source for Qt's and SQLite's source packages and tclsh to make
  # SQLite's single source file, wine to run the tests and the
  # installed program (under Xvfb) with wine's own fonts (the system's Tahoma, the title bars'
  # Marlett) for the pictures of its windows, NSIS for the installer; perl for OpenSSL's
  # configuration (libpq.sh), the PostgreSQL server and openssl for the server the Windows
  # tests sync with over TCP and TLS.
  --windows) pacchetti=(cmake ninja-build xz-utils dpkg-dev qt6-base-dev qt6-base-dev-tools
                        qt6-translations-l10n g++-mingw-w64-x86-64-posix
                        gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine
                        nsis xvfb xauth fonts-liberation fonts-dejavu-core tcl make perl
                        postgresql openssl) ;;
esac
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0
riga="apt-get update && apt-get install -y --no-install-recommends ${mancanti[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  # No way to become root from here: the one line to run as root, then this script again.
  echo "install-deps: missing packages; as root run: $riga" >&2
  exit 1
fi
echo "Installing: ${mancanti[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
