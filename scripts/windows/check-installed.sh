#!/usr/bin/env bash
# Checks the installed Windows program (BUILD_DIR/installato, made by scripts/windows/build.sh)
# under wine, with no Qt and no MinGW folder on the PATH: what it needs must lie beside it.
# check-installed.sh [FOLDER] checks the program's folder FOLDER (the one the installer made).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/comune.sh
build=${BUILD_DIR:-build-windows}
cartella=${1:-$build/installato/bin}
programma=$cartella/programmatore.exe
[ -f "$programma" ] || manca "$programma (scripts/windows/build.sh)"
fallito() {
  echo "check-installed: $*" >&2
  exit 1
}
dati=$(realpath tests/cli/dati/impianto.krl)
if [ -z "${TEMP_WINE:-}" ]; then
  source scripts/windows/ambiente-wine.sh
fi
unset WINEPATH
export PATH=/usr/bin:/bin
uscita=$TEMP_WINE/uscita
mkdir -p "$uscita"

# The team archive's driver with libpq and OpenSSL beside it, and SQLite's.
for f in sqldrivers/qsqlpsql.dll sqldrivers/qsqlite.dll libpq.dll libssl-3-x64.dll libcrypto-3-x64.dll; do
  [ -f "$cartella/$f" ] || fallito "no $f beside the program"
done

versione=$(wine "$programma" --version) || fallito "--version failed"
[ "$versione" = "Programmatore 59347 versione 2.0.0" ] || fallito "--version printed: $versione"

wine "$programma" --mostra "$(winepath -w "$dati")" > "$uscita/mostra.txt" || fallito "--mostra failed"
grep -qx "txtNome = Rossi Mario" "$uscita/mostra.txt" || fallito "--mostra: no txtNome line"
! grep -q $'\r' "$uscita/mostra.txt" || fallito "--mostra: lines end in CR LF"

wine "$programma" --rapporto "$(winepath -w "$dati")" "$(winepath -w "$uscita/r.pdf")" ||
  fallito "--rapporto failed"
[ "$(head -c 5 "$uscita/r.pdf")" = "%PDF-" ] || fallito "--rapporto wrote no PDF"

# The window, offscreen, with the file: it must come up without the note that Qt's Italian
# catalogue is missing, and still be running when it is closed from outside.
WINEQT_QPA_PLATFORM=offscreen timeout 20 wine "$programma" "$(winepath -w "$dati")" \
  > "$uscita/finestra.out" 2> "$uscita/finestra.err" && stato=0 || stato=$?
[ "$stato" -eq 124 ] || { cat "$uscita/finestra.err" >&2; fallito "the window ended with $stato"; }
! grep -q "Traduzioni italiane di Qt non trovate" "$uscita/finestra.err" ||
  fallito "the window found no Italian catalogue of Qt"
echo "check-installed: $cartella runs under wine without Qt on the PATH"
