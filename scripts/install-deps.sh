#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build and run (no argument), to build
# and run its tests too (--prove), or for the instruments, the package or the Windows build,
# when missing. Root installs them at once; a user whom sudo lets in installs them through sudo
# (which asks for the password); anyone else gets the one line to run as root.
set -euo pipefail
# Qt's own texts (file dialogs, standard buttons, context menus) in Italian: qt6-translations-l10n.
# A proportional face for the window (fonts-dejavu-core) beside the fields' metric-compatible
# Courier (fonts-liberation): with the latter alone "sans-serif" is a monospaced face.
# The installations archive: Qt SQL's SQLite driver, loaded as a plug-in; the team's archive is
# reached through libpq itself (libpq-dev to build against it), the tests' server helper too.
pacchetti=(build-essential cmake qt6-base-dev qt6-serialport-dev qt6-translations-l10n libgl-dev
           libpq-dev fonts-liberation fonts-dejavu-core libqt6sql6-sqlite)
# The tests besides: the install check (tests/cli) rebuilds a prefix's MIME and desktop
# databases and asks xdg-mime, whose plain back end is `mimetype`, for a .krl file's type; the
# team-archive tests start a PostgreSQL server of their own with the server's initdb and pg_ctl,
# and the one they reach over TCP with TLS with a CA and certificate that openssl makes; the
# printing test starts a CUPS server of its own (cupsd, with the filters and the PDF printer's
# description of cups-filters) and reads the printed pages back with pdftotext (poppler-utils).
prove=(shared-mime-info desktop-file-utils xdg-utils libfile-mimeinfo-perl postgresql openssl
       cups-daemon cups-core-drivers cups-filters poppler-utils)
case "${1:-}" in
  --prove) pacchetti+=("${prove[@]}") ;;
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
  # tests sync with over TCP and TLS; osslsigncode to sign the program and the installer.
  --windows) pacchetti=(cmake ninja-build xz-utils dpkg-dev qt6-base-dev qt6-base-dev-tools
                        qt6-translations-l10n g++-mingw-w64-x86-64-posix
                        gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine
                        nsis xvfb xauth fonts-liberation fonts-dejavu-core tcl make perl
                        postgresql openssl osslsigncode) ;;
esac
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
[ ${#mancanti[@]} -eq 0 ] && exit 0

# Debian's server package makes a cluster of the system's and starts it as a service on port
# 5432; the tests need none, so a drop-in of postgresql-common's createcluster.conf keeps it from
# being made while these packages install, and goes again afterwards.
senza_cluster=/etc/postgresql-common/createcluster.d/programmatore-59347.conf
# cups-daemon starts the system's print server (port 631) as a service at once; the printing
# test starts one of its own, so one installed here is stopped and disabled again where systemd
# runs (`systemctl enable --now cups` brings it back for printing).
ferma_cups="systemctl disable --now cups.service cups.socket cups.path"
server=false
stampa=false
for p in "${mancanti[@]}"; do
  case "$p" in
    postgresql|postgresql-[0-9]*) server=true ;;
    cups-daemon) stampa=true ;;
  esac
done
installa="DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${mancanti[*]}"
# Double quotes only inside: the line is printed between su -c's single quotes.
prima=""
dopo=""
if $server; then
  prima="mkdir -p ${senza_cluster%/*} && echo \"create_main_cluster = false\" > $senza_cluster && "
  dopo+=" rm -f $senza_cluster;"
fi
$stampa && dopo+=" [ ! -d /run/systemd/system ] || $ferma_cups;"
if [ -n "$dopo" ]; then
  riga="apt-get update && $prima$installa; s=\$?;$dopo exit \$s"
else
  riga="apt-get update && $installa"
fi

# Root, or sudo when it may be used: without a password now (sudo -n true), or for a member of
# the groups Debian's sudoers lets in, who is asked for it (sudo -v). Anyone else would only be
# asked for a password and then refused.
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null && { sudo -n true 2>/dev/null ||
    { id -nG | tr ' ' '\n' | grep -qxE 'sudo|admin|wheel' && sudo -v; }; }; then
  sudo=(sudo)
else
  # No way to become root from here: the one line to run as root, quoted for su -c, then this
  # script again.
  echo "install-deps: missing packages: ${mancanti[*]}" >&2
  echo "install-deps: run this line (root's password), then the same command again:" >&2
  echo "su -c '$riga'" >&2
  exit 1
fi
echo "Installing: ${mancanti[*]}"
"${sudo[@]}" apt-get update -qq
if $server; then
  "${sudo[@]}" mkdir -p "${senza_cluster%/*}"
  echo 'create_main_cluster = false' | "${sudo[@]}" tee "$senza_cluster" >/dev/null
  trap '"${sudo[@]}" rm -f "$senza_cluster"' EXIT
fi
# sudo keeps only the environment its policy allows: the variable goes through env.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "${mancanti[@]}"
if $stampa && [ -d /run/systemd/system ]; then
  "${sudo[@]}" $ferma_cups >/dev/null 2>&1 || true
fi
