#!/usr/bin/env bash
# The installed Windows program's window under wine over a non-empty archive: ten starts over an
# archive of a few installations with their records, then one over a company's archive
# (ARCHIVIO_GRANDE installations, 20000 unless set), each with a programming file open, as an
# installer starts it. Each start is a test start of the program (PROGRAMMATORE_AVVIO_DI_PROVA):
# once its window is up it opens "Impianti...", waits for the search's answer, the first
# installation's history and the archive's integrity check beside the window, says so in one
# line on standard error and closes as "Uscita" does. A start passes when the program ends with
# status 0 after that line; a crash or an abort ends it with another status, and a start that
# hangs is ended after a generous ATTESA_MASSIMA seconds (300) and fails.
# check-finestra-archivio.sh [FOLDER] checks the program in FOLDER (default:
# BUILD_DIR/installato/bin).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/comune.sh
build=${BUILD_DIR:-build-windows}
cartella=${1:-$build/installato/bin}
programma=$cartella/programmatore.exe
[ -f "$programma" ] || manca "$programma (scripts/windows/build.sh)"
richiedi perl "Debian's perl"
fallito() {
  echo "check-finestra-archivio: $*" >&2
  exit 1
}
dati=$(realpath tests/cli/dati/impianto.krl)
attesa_massima=${ATTESA_MASSIMA:-300}
if [ -z "${TEMP_WINE:-}" ]; then
  source scripts/windows/ambiente-wine.sh
fi
unset WINEPATH
export PATH=/usr/bin:/bin
lavoro=$TEMP_WINE/finestra-archivio
mkdir -p "$lavoro"

# N programming files, each another customer (the test file's name with a number of the same
# length) and another unit's code, as a company's units have them (4 digits: two installations
# share each code past 10,000), so each becomes an installation of its own with its record.
file_krl() { # <folder> <how many>
  mkdir -p "$1"
  perl -e 'open(my $f, "<:raw", $ARGV[0]) or die; local $/; my $b = <$f>;
           substr($b, 657, 4) eq "0000" or die "no unit code at 657";
           for my $i (1 .. $ARGV[2]) {
             (my $c = $b) =~ s/Rossi Mario/sprintf("Rossi %05d", $i)/e or die "no name";
             substr($c, 657, 4) = sprintf("%04d", $i % 10000);
             open(my $o, ">:raw", "$ARGV[1]/impianto$i.krl") or die; print $o $c; close $o }' \
    "$dati" "$1" "$2"
}
# An archive in a data folder of its own, filled through the program's own import, in one run.
archivio() { # <data folder> <installations>
  file_krl "$1.krl" "$2"
  PROGRAMMATORE_DATI=$(winepath -w "$1") wine "$programma" --archivio-importa "$(winepath -w "$1.krl")" \
    > "$1.importa.log" 2>&1 || { cat "$1.importa.log" >&2; fallito "the import into $1 failed"; }
  tr -d '\r' < "$1.importa.log" |
    grep -qx "Registrati: $2; già presenti: 0; illeggibili: 0; saltati: 0." ||
    { cat "$1.importa.log" >&2; fallito "the import into $1 did not record $2 installations"; }
}
finestra() { # <data folder> <installations shown> <check: superato | non dovuto> <which start>
  local stato atteso
  PROGRAMMATORE_DATI=$(winepath -w "$1") PROGRAMMATORE_AVVIO_DI_PROVA=1 \
    WINEQT_QPA_PLATFORM=offscreen timeout "$attesa_massima" \
    wine "$programma" "$(winepath -w "$dati")" > "$lavoro/finestra.out" 2> "$lavoro/finestra.err" &&
    stato=0 || stato=$?
  [ "$stato" -ne 124 ] || { cat "$lavoro/finestra.err" >&2; fallito "$4 still ran after $attesa_massima s"; }
  [ "$stato" -eq 0 ] || { cat "$lavoro/finestra.err" >&2; fallito "$4 ended with $stato"; }
  atteso="Avvio di prova: finestra aperta, $2 impianti trovati, 1 registrazioni del primo, controllo dell'archivio $3"
  # Windows ends its lines with CR LF.
  tr -d '\r' < "$lavoro/finestra.err" | grep -qxF "$atteso" ||
    { cat "$lavoro/finestra.err" >&2; fallito "$4 did not say: $atteso"; }
}

archivio "$lavoro/piccolo" 3
# The first start checks the archive; the others find it checked today.
finestra "$lavoro/piccolo" 3 superato "start 1 of 10 over 3 installations"
for n in $(seq 2 10); do
  finestra "$lavoro/piccolo" 3 "non dovuto" "start $n of 10 over 3 installations"
done
grande=${ARCHIVIO_GRANDE:-20000}
archivio "$lavoro/grande" "$grande"
# The window lists 500 installations at most.
finestra "$lavoro/grande" $((grande < 500 ? grande : 500)) superato "the start over $grande installations"
echo "check-finestra-archivio: the window came up, searched its archive, checked it and closed 10 times over 3 installations and once over $grande"
