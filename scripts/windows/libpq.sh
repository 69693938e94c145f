#!/usr/bin/env bash
# Builds PostgreSQL's client library for Windows with TLS (OpenSSL 3 and libpq, cross-compiled
# with MinGW-w64 from Debian's own source packages `openssl` and `postgresql-15`) once and keeps
# it in the cache beside Qt, keyed by this script, the compiler and the versions built; prints
# the prefix: bin/ the DLLs (libpq.dll, libssl-3-x64.dll, libcrypto-3-x64.dll), include/ and
# lib/ what Qt's PostgreSQL driver builds against, sorgenti/ the exact source versions, and
# sqldrivers/ Qt Base's SQL driver sources (the driver itself is built against the Qt of the
# cache by build.sh, so that Qt's own key does not change). Only libpq is built of PostgreSQL:
# no server, no tools. The stamp .pronto is written last; an interrupted build starts over.
set -euo pipefail
questo=$(realpath "$0")
cd "$(dirname "$0")/../.."
radice=$PWD
source scripts/windows/comune.sh
richiedi_strumenti_windows
richiedi make "scripts/install-deps.sh"
richiedi perl "scripts/install-deps.sh"
ospite=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || manca "qt6-base-dev (scripts/install-deps.sh)"
compilatore=$(${MINGW}-gcc-posix -dumpversion)
chiave=$( { cat "$questo"; echo "$compilatore|$ospite"; } | sha256sum | cut -c1-12)
prefisso=$CACHE_WINDOWS/libpq-15-openssl-3-$chiave
if [ -e "$prefisso/.pronto" ]; then
  echo "$prefisso"
  exit 0
fi
mkdir -p "$CACHE_WINDOWS"
exec 9>"$prefisso.lock"
flock 9
[ -e "$prefisso/.pronto" ] && { echo "$prefisso"; exit 0; }
lavori=${JOBS:-$(($(nproc) < 10 ? $(nproc) : 10))}
lavoro=$prefisso.lavoro
rm -rf "$prefisso" "$lavoro"
mkdir -p "$lavoro" "$prefisso/sorgenti"
inizio=$SECONDS
{
  echo "OpenSSL and libpq for Windows: building into $prefisso ($lavori jobs)"
  openssl=$(scripts/windows/sorgenti-debian.sh "$lavoro" openssl)
  postgresql=$(scripts/windows/sorgenti-debian.sh "$lavoro" postgresql-15)
  qtbase=$(scripts/windows/sorgenti-debian.sh "$lavoro" "qt6-base=$ospite")
  for s in "$openssl" "$postgresql" "$qtbase"; do basename "$s"; done > "$prefisso/sorgenti/versioni"
  cp "$openssl/LICENSE.txt" "$prefisso/sorgenti/openssl-LICENSE.txt"
  cp "$postgresql/COPYRIGHT" "$prefisso/sorgenti/postgresql-COPYRIGHT"
  cp -r "$qtbase/src/plugins/sqldrivers" "$prefisso/sqldrivers"
  # The licences the Windows program's notices quote (avvisi.sh): Qt's own, and those of the
  # third-party code Qt Base builds into its libraries and plug-ins.
  (cd "$qtbase" && cp --parents LICENSES/LGPL-3.0-only.txt LICENSES/GPL-3.0-only.txt \
     src/3rdparty/double-conversion/LICENSE src/3rdparty/easing/LICENSE \
     src/3rdparty/freetype/docs/FTL.TXT src/3rdparty/harfbuzz-ng/COPYING \
     src/3rdparty/libjpeg/LICENSE src/3rdparty/libjpeg/ijg-license.txt \
     src/3rdparty/libjpeg/zlib-license.txt src/3rdparty/libpng/LICENSE \
     src/3rdparty/md4c/LICENSE.md src/3rdparty/pcre2/LICENCE src/3rdparty/pcre2/LICENCE-SLJIT \
     src/3rdparty/sha3/BRG_ENDIAN_LICENSE src/3rdparty/sha3/CC0_LICENSE \
     src/3rdparty/tinycbor/LICENSE src/3rdparty/zlib/LICENSE src/3rdparty/rfc6234/LICENSE \
     src/3rdparty/blake2/COPYING src/3rdparty/icc/LICENSE.txt "$prefisso/sorgenti/")

  # OpenSSL: its own MinGW target, shared libraries only; the DLLs carry "-3-x64" in their names.
  cd "$openssl"
  nice -n 10 ./Configure mingw64 shared no-tests no-module no-legacy \
    --prefix="$prefisso" --libdir=lib --openssldir="$prefisso/ssl" \
    CC=${MINGW}-gcc-posix RC=${MINGW}-windres AR=${MINGW}-ar RANLIB=${MINGW}-ranlib \
    > "$lavoro/openssl-configure.log" 2>&1 ||
    { tail -30 "$lavoro/openssl-configure.log"; exit 1; }
  nice -n 10 make -j "$lavori" build_libs > "$lavoro/openssl-build.log" 2>&1 ||
    { tail -40 "$lavoro/openssl-build.log"; exit 1; }
  make install_dev install_runtime_libs > "$lavoro/openssl-install.log" 2>&1 ||
    { tail -30 "$lavoro/openssl-install.log"; exit 1; }
  echo "OpenSSL built in $((SECONDS - inizio)) s"

  # libpq alone: configure for the MinGW host, then only src/interfaces/libpq and the headers a
  # client includes.
  mkdir "$lavoro/pg"
  cd "$lavoro/pg"
  nice -n 10 "$postgresql/configure" --host=$MINGW --prefix="$prefisso" \
    --with-ssl=openssl --without-readline --without-zlib --without-icu --without-llvm \
    --without-gssapi --without-ldap --disable-nls \
    CC=${MINGW}-gcc-posix AR=${MINGW}-ar RANLIB=${MINGW}-ranlib WINDRES=${MINGW}-windres \
    "CPPFLAGS=-I$prefisso/include" "LDFLAGS=-L$prefisso/lib" > configure.log 2>&1 ||
    { tail -30 configure.log; exit 1; }
  nice -n 10 make -j "$lavori" -C src/interfaces/libpq > build.log 2>&1 || { tail -40 build.log; exit 1; }
  make -C src/interfaces/libpq install > install.log 2>&1 || { tail -30 install.log; exit 1; }
  make -C src/include install > install-include.log 2>&1 || { tail -30 install-include.log; exit 1; }
  echo "OpenSSL and libpq for Windows built in $((SECONDS - inizio)) s"
} >&2
cd "$radice"
rm -rf "$lavoro"
touch "$prefisso/.pronto"
echo "$prefisso"
