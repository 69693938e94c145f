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
uscita=$(mktemp -d -p "$TEMP_WINE") # a folder of its own for each check of one run
# The program's data (the archive a first start makes) in that folder, not in the profile.
mkdir -p "$uscita/dati"
export PROGRAMMATORE_DATI
PROGRAMMATORE_DATI=$(winepath -w "$uscita/dati")

# libpq with OpenSSL for the team's archive, and Qt's SQLite driver for the laptop's.
for f in sqldrivers/qsqlite.dll libpq.dll libssl-3-x64.dll libcrypto-3-x64.dll; do
  [ -f "$cartella/$f" ] || fallito "no $f beside the program"
done

# The licence and the third-party notices beside the program's folder: every DLL there named.
avvisi=$cartella/../avvisi-terze-parti.txt
[ -f "$cartella/../LICENZA.txt" ] || fallito "no LICENZA.txt beside $cartella"
[ -f "$avvisi" ] || fallito "no avvisi-terze-parti.txt beside $cartella"
for dll in "$cartella"/*.dll; do
  grep -qF "$(basename "$dll")" "$avvisi" || fallito "the notices do not name $(basename "$dll")"
done

# The manifest inside the program: Windows 10 and 11, long paths, each monitor's scale, the
# user's own rights.
for voce in '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}' '>true</longPathAware>' \
    '>PerMonitorV2</dpiAwareness>' 'level="asInvoker"'; do
  grep -aqF "$voce" "$programma" || fallito "the program's manifest lacks $voce"
done
# The build's signing, with a certificate of the check's own as a company's would be: the
# signature on a copy of the program verifies.
richiedi osslsigncode "scripts/install-deps.sh --windows"
firma=$uscita/firma
scripts/windows/certificato-prova.sh "$firma"
cp "$programma" "$firma/programmatore.exe"
PROGRAMMATORE_FIRMA_PFX=$firma/firma.pfx PROGRAMMATORE_FIRMA_PASSWORD=prova \
  scripts/windows/firma.sh "$firma/programmatore.exe" 2> /dev/null || fallito "firma.sh failed"
osslsigncode verify -CAfile "$firma/ca.crt" -in "$firma/programmatore.exe" > "$firma/verifica.log" 2>&1 ||
  { cat "$firma/verifica.log" >&2; fallito "the signed program's signature does not verify"; }
# Installed by an installer that check-installer.sh built signed with its own certificate
# (CA_FIRMA, that certificate): the program and the uninstaller NSIS wrote at install time carry
# the signature.
if [ -n "${CA_FIRMA:-}" ]; then
  for f in "$programma" "$cartella/../Uninstall.exe"; do
    osslsigncode verify -CAfile "$CA_FIRMA" -in "$f" > "$firma/verifica.log" 2>&1 ||
      { cat "$firma/verifica.log" >&2; fallito "the signature of the installed $(basename "$f") does not verify"; }
  done
fi

versione=$(wine "$programma" --version) || fallito "--version failed"
[ "$versione" = "Programmatore 59347 versione 2.0.0" ] || fallito "--version printed: $versione"

wine "$programma" --mostra "$(winepath -w "$dati")" > "$uscita/mostra.txt" || fallito "--mostra failed"
grep -qx "txtNome = Rossi Mario" "$uscita/mostra.txt" || fallito "--mostra: no txtNome line"
! grep -q $'\r' "$uscita/mostra.txt" || fallito "--mostra: lines end in CR LF"

wine "$programma" --rapporto "$(winepath -w "$dati")" "$(winepath -w "$uscita/r.pdf")" ||
  fallito "--rapporto failed"
[ "$(head -c 5 "$uscita/r.pdf")" = "%PDF-" ] || fallito "--rapporto wrote no PDF"

# The team archive, through the program's own libpq, OpenSSL and driver: it syncs with a
# PostgreSQL server of the check's own on 127.0.0.1 (tests/support/server-postgres-tcp.sh), in
# plain text, then from a second data folder with TLS verify-full against the server's CA
# (PGSSLROOTCERT; by default libpq reads %APPDATA%\postgresql\root.crt), and refuses a server
# whose certificate another CA signed.
server=$uscita/server-postgres
prima=$(trap -p EXIT | sed "s/^trap -- '\(.*\)' EXIT$/\1/")
trap "tests/support/server-postgres-tcp.sh ferma '$server'; $prima" EXIT
tests/support/server-postgres-tcp.sh avvia "$server" || fallito "no PostgreSQL server to sync with"
amministra() { psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$(cat "$server/porta")" -U amministratore "$@"; }
amministra -d postgres -c "CREATE DATABASE archivio" > /dev/null
amministra -d archivio -f archivio/postgresql/archivio.sql -c "CREATE ROLE carla LOGIN IN ROLE installatori" \
  > /dev/null 2>&1 || fallito "the archive's SQL did not run on the server"
connessione="host=127.0.0.1 port=$(cat "$server/porta") dbname=archivio user=carla"
sincronizza() { # <data folder> <sslmode> <CA> <program arguments...>
  local dati=$1 modo=$2 ca=$3
  shift 3
  mkdir -p "$dati"
  PROGRAMMATORE_DATI=$(winepath -w "$dati") PGSSLROOTCERT=$(winepath -w "$ca") \
    wine "$programma" "$@" --archivio-sincronizza "$connessione sslmode=$modo" 2>&1
}
mkdir -p "$uscita/krl"
cp "$dati" "$uscita/krl/"
PROGRAMMATORE_DATI=$(winepath -w "$uscita/portatile-a") \
  wine "$programma" --archivio-importa "$(winepath -w "$uscita/krl")" > /dev/null 2>&1 ||
  fallito "--archivio-importa failed"
esito=$(sincronizza "$uscita/portatile-a" disable "$server/ca.crt") || fallito "the plain sync failed: $esito"
[ "$esito" = "Sincronizzazione riuscita: inviate 1, ricevute 0 registrazioni." ] ||
  fallito "the plain sync said: $esito"
esito=$(sincronizza "$uscita/portatile-b" verify-full "$server/ca.crt") ||
  fallito "the sync with TLS verify-full failed: $esito"
[ "$esito" = "Sincronizzazione riuscita: inviate 0, ricevute 1 registrazioni." ] ||
  fallito "the sync with TLS verify-full said: $esito"
! esito=$(sincronizza "$uscita/portatile-c" verify-full "$server/altra-ca.crt") ||
  fallito "a server certificate of another CA was taken: $esito"
tests/support/server-postgres-tcp.sh ferma "$server"

# The window, offscreen, with the file, as a test start (PROGRAMMATORE_AVVIO_DI_PROVA, see
# check-finestra-archivio.sh): it must come up without the note that Qt's Italian catalogue is
# missing, open "Impianti..." over the archive it makes, and close with status 0.
PROGRAMMATORE_AVVIO_DI_PROVA=1 WINEQT_QPA_PLATFORM=offscreen timeout 300 \
  wine "$programma" "$(winepath -w "$dati")" > "$uscita/finestra.out" 2> "$uscita/finestra.err" &&
  stato=0 || stato=$?
[ "$stato" -eq 0 ] || { cat "$uscita/finestra.err" >&2; fallito "the window ended with $stato"; }
tr -d '\r' < "$uscita/finestra.err" |
  grep -qxE "Avvio di prova: finestra aperta, 0 impianti trovati, 0 registrazioni del primo, controllo dell'archivio (superato|non dovuto)" ||
  { cat "$uscita/finestra.err" >&2; fallito "the window did not come up and close as a test start"; }
! grep -q "Traduzioni italiane di Qt non trovate" "$uscita/finestra.err" ||
  fallito "the window found no Italian catalogue of Qt"
echo "check-installed: $cartella runs under wine without Qt on the PATH"
