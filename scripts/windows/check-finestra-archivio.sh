#!/usr/bin/env bash
# The installed Windows program's window under wine over a non-empty archive: ten starts over an
# archive of a few installations with their records, then one over a larger archive (ARCHIVIO_GRANDE
# installations, 2000 unless set), each with a programming file open, as an installer starts it.
# The window checks the archive's integrity beside itself as it opens; each start must still be
# running when it is ended from outside after its time (a crash or an abort ends it earlier, with
# another status). check-finestra-archivio.sh [FOLDER] checks the program in FOLDER (default:
# BUILD_DIR/installato/bin); it takes about two minutes.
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
if [ -z "${TEMP_WINE:-}" ]; then
  source scripts/windows/ambiente-wine.sh
fi
unset WINEPATH
export PATH=/usr/bin:/bin
lavoro=$TEMP_WINE/finestra-archivio
mkdir -p "$lavoro"

# N programming files, each another customer (the test file's name with a number of the same
# length), so each becomes an installation of its own with its record.
file_krl() { # <folder> <how many>
  mkdir -p "$1"
  perl -e 'open(my $f, "<:raw", $ARGV[0]) or die; local $/; my $b = <$f>;
           for my $i (1 .. $ARGV[2]) {
             (my $c = $b) =~ s/Rossi Mario/sprintf("Rossi M%04d", $i)/e or die "no name";
             open(my $o, ">:raw", "$ARGV[1]/impianto$i.krl") or die; print $o $c; close $o }' \
    "$dati" "$1" "$2"
}
# An archive in a data folder of its own, filled through the program's own import.
archivio() { # <data folder> <installations>
  file_krl "$1.krl" "$2"
  PROGRAMMATORE_DATI=$(winepath -w "$1") wine "$programma" --archivio-importa "$(winepath -w "$1.krl")" \
    > "$1.importa.log" 2>&1 || { cat "$1.importa.log" >&2; fallito "the import into $1 failed"; }
  [ -f "$1/archivio.sqlite" ] || fallito "the import made no archive in $1"
}
finestra() { # <data folder> <seconds> <which start>
  local stato
  PROGRAMMATORE_DATI=$(winepath -w "$1") WINEQT_QPA_PLATFORM=offscreen timeout "$2" \
    wine "$programma" "$(winepath -w "$dati")" > "$lavoro/finestra.out" 2> "$lavoro/finestra.err" &&
    stato=0 || stato=$?
  [ "$stato" -eq 124 ] || { cat "$lavoro/finestra.err" >&2; fallito "$3 ended with $stato"; }
}

archivio "$lavoro/piccolo" 3
for n in $(seq 10); do
  finestra "$lavoro/piccolo" 8 "start $n of 10 over 3 installations"
done
grande=${ARCHIVIO_GRANDE:-2000}
archivio "$lavoro/grande" "$grande"
finestra "$lavoro/grande" 20 "the start over $grande installations"
echo "check-finestra-archivio: the window came up 10 times over 3 installations and once over $grande, without a crash"
