#!/usr/bin/env bash
# Builds the Debian package and checks it without installing it: the desktop entry and the
# software-centre description validate, lintian finds no error and no warning, the package holds
# what a user needs and nothing of the tests or instruments, and the unpacked program runs.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(scripts/package.sh | tail -n 1)
echo "Package: $deb"
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
dpkg-deb -x "$deb" "$cartella"
errore() { echo "check-package: $*" >&2; exit 1; }

desktop-file-validate "$cartella/usr/share/applications/programmatore-59347.desktop"
appstreamcli validate --no-net "$cartella"/usr/share/metainfo/*.metainfo.xml
# The description's screenshots are published from the repository's copies.
for schermata in $(grep -oE '/schermate/[^<]+\.png' "$cartella"/usr/share/metainfo/*.metainfo.xml); do
  [ -s "app/desktop$schermata" ] || errore "screenshot missing from app/desktop/schermate: $schermata"
done
# Info tags are not failures; the ones this package shows: the stripped binaries keep their
# .comment section (CPack's plain strip), and hardening-no-fortify-functions where every call
# the compiler could check is already checked.
lintian --fail-on error,warning "$deb"

contenuto=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for atteso in ./usr/bin/programmatore ./usr/bin/simulatore-periferica \
    ./usr/share/applications/programmatore-59347.desktop \
    ./usr/share/icons/hicolor/scalable/apps/programmatore-59347.svg \
    ./usr/share/icons/hicolor/16x16/apps/programmatore-59347.png \
    ./usr/share/icons/hicolor/256x256/apps/programmatore-59347.png \
    ./usr/share/mime/packages/programmatore-59347.xml \
    ./usr/share/man/man1/programmatore.1.gz ./usr/share/man/man1/simulatore-periferica.1.gz \
    ./usr/share/doc/programmatore-59347/copyright; do
  grep -qxF "$atteso" <<<"$contenuto" || errore "missing from the package: $atteso"
done
if grep -E 'test|bench|fuzz|screenshot' <<<"$contenuto"; then
  errore "the package holds the files above, which belong to the tests or instruments"
fi
[ "$(grep -c '^\./usr/bin/.' <<<"$contenuto")" -eq 2 ] || errore "programs other than the two"
dipendenze=$(dpkg-deb -f "$deb" Depends)
for atteso in qt6-translations-l10n fonts-dejavu-core libqt6serialport6 libqt6widgets6 \
              libqt6sql6-sqlite libpq5; do
  grep -q "$atteso" <<<"$dipendenze" || errore "Depends lacks $atteso: $dipendenze"
done

# The unpacked program, on the system's Qt libraries.
export QT_QPA_PLATFORM=offscreen
programma="$cartella/usr/bin/programmatore"
versione=$(dpkg-deb -f "$deb" Version)
[ "$("$programma" --version)" = "Programmatore 59347 versione $versione" ] ||
  errore "--version does not print the package's version $versione"
prova=tests/cli/dati/impianto.krl
elenco=$("$programma" --mostra "$prova")
for riga in "txtNome = Rossi Mario" "txtNumero(3) = 0212345P6" "txtSMS(9) = Linea assente: città"; do
  grep -qxF "$riga" <<<"$elenco" || errore "--mostra $prova lacks: $riga"
done
[ "$("$programma" --immagine "$prova" | wc -l)" -eq 27 ] || errore "--immagine: not 27 blocks"
"$cartella/usr/bin/simulatore-periferica" --aiuto | grep -q '^Uso: simulatore-periferica' ||
  errore "the unpacked simulator does not start"
# Every option the programs' help lists is in their manual page.
opzioni_documentate() { # PROGRAMMA OPZIONE_AIUTO
  local pagina
  pagina=$(zcat "$cartella/usr/share/man/man1/$1.1.gz" | sed 's/\\-/-/g')
  for opzione in $("$cartella/usr/bin/$1" "$2" | grep -oE '^ +(-[a-z], )?--[a-z-]+' |
      grep -oE -- '--[a-z-]+'); do
    grep -qF -- "$opzione" <<<"$pagina" || errore "man page of $1 lacks $opzione"
  done
}
opzioni_documentate programmatore --help
opzioni_documentate simulatore-periferica --aiuto
echo "check-package: $deb passed"
