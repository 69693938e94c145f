#!/usr/bin/env bash
# avvisi.sh LIBPQ OUT: writes the Windows program's third-party notices to OUT: each component
# the program's folder holds, its version, its licence and where its source is, how to relink
# the program with another Qt, then every licence text in full. The texts come from the sources
# built (libpq.sh keeps Qt Base's, OpenSSL's and PostgreSQL's in LIBPQ/sorgenti) and from
# Debian's own copyright files of the MinGW-w64 run-time. UTF-8 with its mark and lines ending
# in CR LF, as Notepad and the installer's pages read it.
set -euo pipefail
source "$(dirname "$0")/comune.sh"
libpq=$1
uscita=$2
s=$libpq/sorgenti
[ -f "$s/versioni" ] || manca "$s/versioni (scripts/windows/libpq.sh)"
versione() { sed -n "s/^$1-//p" "$s/versioni"; }
openssl=$(versione openssl)
postgresql=$(versione postgresql-15)
qtbase=$(versione qt6-base)
gcc=$(${MINGW}-gcc-posix -dumpfullversion)
mingw=$(dpkg-query -W -f='${Version}' mingw-w64-x86-64-dev 2>/dev/null || echo "?")
debian=https://deb.debian.org/debian/pool/main
for f in /usr/share/doc/gcc-mingw-w64-base/copyright /usr/share/doc/mingw-w64-common/copyright \
  /usr/share/common-licenses/Apache-2.0; do
  [ -r "$f" ] || manca "$f (scripts/install-deps.sh --windows)"
done

testo() { # <title> <file>
  printf '\n\n==============================================================================\n'
  printf '%s\n' "$1"
  printf '==============================================================================\n\n'
  cat "$2"
}

{
  cat <<EOF
Programmatore 59347 per Windows: avvisi sui componenti di terze parti
=====================================================================

La cartella del programma contiene, oltre a programmatore.exe, librerie di terze parti, ognuna
con la propria licenza. Qui sotto: ogni componente, la sua versione, la sua licenza e dove si
trova il suo codice sorgente; poi il testo integrale di ogni licenza.

EOF
  riga() { printf '%-30s  %-40s  %s\n' "$@"; }
  riga "Componente" "File nella cartella del programma" "Licenza"
  riga "------------------------------" "----------------------------------------" "-------------"
  riga "Qt ${qtbase%%+*} (Qt Base)" "Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll," "LGPL-3.0-only"
  riga "" "Qt6Sql.dll, Qt6PrintSupport.dll," ""
  riga "" "platforms\\, styles\\, sqldrivers\\" ""
  riga "Qt Serial Port ${QT_VERSIONE}" "Qt6SerialPort.dll" "LGPL-3.0-only"
  riga "PostgreSQL ${postgresql%%-*}, libpq" "libpq.dll" "PostgreSQL"
  riga "OpenSSL ${openssl%%-*}" "libssl-3-x64.dll, libcrypto-3-x64.dll" "Apache-2.0"
  riga "Run-time di GCC ${gcc}" "libstdc++-6.dll, libgcc_s_seh-1.dll" "GPL-3.0 con GCC Runtime"
  riga "" "" "Library Exception 3.1"
  riga "winpthreads (MinGW-w64 ${mingw%%-*})" "libwinpthread-1.dll" "MIT (expat), BSD-3-Clause"
  cat <<EOF

Dentro Qt Base: FreeType (FTL), HarfBuzz (MIT), libjpeg-turbo (IJG, BSD-3-Clause, Zlib), libpng
(libpng), PCRE2 (BSD-3-Clause; SLJIT BSD-2-Clause), zlib (Zlib), double-conversion
(BSD-3-Clause), Easing Equations (BSD-3-Clause), MD4C (MIT), TinyCBOR (MIT), SHA-3 (CC0-1.0;
brg_endian BSD-2-Clause), SHA-384/512 RFC 6234 (BSD-3-Clause), BLAKE2 (CC0-1.0 o Apache-2.0),
MD4, MD5, SHA-1 (pubblico dominio), profilo colore sRGB (licenza ICC); SQLite (pubblico
dominio) in sqldrivers\qsqlite.dll.

Dove si trova il codice sorgente (i pacchetti sorgente di Debian 12 da cui è costruito):
- Qt Base: pacchetto qt6-base ${qtbase}, ${debian}/q/qt6-base/
- Qt Serial Port: qtserialport-everywhere-src-${QT_VERSIONE}.tar.xz,
  https://download.qt.io/archive/qt/${QT_VERSIONE%.*}/${QT_VERSIONE}/submodules/
- SQLite: pacchetto sqlite3 di Debian 12, ${debian}/s/sqlite3/
- PostgreSQL (libpq): pacchetto postgresql-15 ${postgresql}, ${debian}/p/postgresql-15/
- OpenSSL: pacchetto openssl ${openssl}, ${debian}/o/openssl/
- GCC e MinGW-w64: pacchetti gcc-mingw-w64 (GCC ${gcc}) e mingw-w64 ${mingw},
  ${debian}/g/gcc-mingw-w64/ e ${debian}/m/mingw-w64/
Gli script che costruiscono queste librerie per Windows (scripts/windows/qt.sh e libpq.sh) sono
nel codice sorgente del programma.

Qt e la licenza LGPLv3: come sostituire Qt
------------------------------------------
Il programma usa Qt come librerie condivise (DLL) caricate all'avvio, senza modificarle: ogni
utente può sostituire i file Qt6*.dll e i plug-in delle cartelle platforms, styles e sqldrivers
con una propria versione di Qt ${QT_VERSIONE}, anche modificata, costruita per Windows a 64 bit
con lo stesso compilatore (MinGW-w64, GCC ${gcc}, modello di thread posix) e compatibile
nell'interfaccia binaria; il programma la userà al posto di quella fornita. Per ricostruirla:
il codice sorgente indicato sopra, con le opzioni di configurazione di scripts/windows/qt.sh.
Il testo della LGPLv3 e della GPLv3, a cui la LGPLv3 rimanda, segue qui sotto.
EOF
  testo "GNU LESSER GENERAL PUBLIC LICENSE, version 3 (Qt Base, Qt Serial Port)" "$s/LICENSES/LGPL-3.0-only.txt"
  testo "GNU GENERAL PUBLIC LICENSE, version 3 (to which the LGPLv3 and the GCC Runtime Library Exception refer)" \
    "$s/LICENSES/GPL-3.0-only.txt"
  t=$s/src/3rdparty
  testo "FreeType: The FreeType Project License" "$t/freetype/docs/FTL.TXT"
  testo "HarfBuzz" "$t/harfbuzz-ng/COPYING"
  testo "libjpeg-turbo" "$t/libjpeg/LICENSE"
  testo "libjpeg-turbo: Independent JPEG Group License" "$t/libjpeg/ijg-license.txt"
  testo "libjpeg-turbo: zlib License" "$t/libjpeg/zlib-license.txt"
  testo "libpng" "$t/libpng/LICENSE"
  testo "PCRE2" "$t/pcre2/LICENCE"
  testo "PCRE2: SLJIT" "$t/pcre2/LICENCE-SLJIT"
  testo "zlib" "$t/zlib/LICENSE"
  testo "double-conversion" "$t/double-conversion/LICENSE"
  testo "Easing Equations by Robert Penner" "$t/easing/LICENSE"
  testo "MD4C" "$t/md4c/LICENSE.md"
  testo "TinyCBOR" "$t/tinycbor/LICENSE"
  testo "SHA-3 (Keccak)" "$t/sha3/CC0_LICENSE"
  testo "SHA-3: brg_endian.h" "$t/sha3/BRG_ENDIAN_LICENSE"
  testo "SHA-384, SHA-512 (RFC 6234)" "$t/rfc6234/LICENSE"
  testo "BLAKE2" "$t/blake2/COPYING"
  testo "sRGB color profile" "$t/icc/LICENSE.txt"
  printf '\n\nMD4, MD5, SHA-1 (in Qt Core) and SQLite: in the public domain; no licence applies.\n'
  testo "PostgreSQL (libpq)" "$s/postgresql-COPYRIGHT"
  testo "OpenSSL" "$s/openssl-LICENSE.txt"
  testo "Apache License, version 2.0 (OpenSSL; BLAKE2 as an alternative)" /usr/share/common-licenses/Apache-2.0
  testo "GCC run-time libraries (libstdc++, libgcc): Debian's copyright file of GCC for MinGW-w64, with the GCC Runtime Library Exception" \
    /usr/share/doc/gcc-mingw-w64-base/copyright
  testo "MinGW-w64 (winpthreads): Debian's copyright file of MinGW-w64" \
    /usr/share/doc/mingw-w64-common/copyright
} | sed 's/\r*$/\r/; 1s/^/\xef\xbb\xbf/' > "$uscita"
