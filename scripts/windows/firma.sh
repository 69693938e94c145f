#!/usr/bin/env bash
# firma.sh FILE...: signs Windows programs (the program, the installer) in place with
# Authenticode, through Debian's osslsigncode, when a certificate is given:
#   PROGRAMMATORE_FIRMA_PFX       the code-signing certificate with its key, a PKCS#12 file
#   PROGRAMMATORE_FIRMA_PASSWORD  its password, if it has one (read from a file of the run's own,
#                                 never on a command line)
#   PROGRAMMATORE_FIRMA_TIMESTAMP a time-stamping server's URL (the signature then outlives the
#                                 certificate), if any
# PROGRAMMATORE_FIRMA_NOME names the file in the lines it prints (NSIS hands the uninstaller
# over under a temporary name).
# Without a certificate it says so and leaves the files unsigned; a certificate that fails to
# sign fails the build.
set -euo pipefail
source "$(dirname "$0")/comune.sh"
if [ -z "${PROGRAMMATORE_FIRMA_PFX:-}" ]; then
  for f in "$@"; do
    echo "firma: no certificate given (PROGRAMMATORE_FIRMA_PFX): ${PROGRAMMATORE_FIRMA_NOME:-$(basename "$f")} left unsigned" >&2
  done
  exit 0
fi
richiedi osslsigncode "scripts/install-deps.sh --windows"
[ -r "$PROGRAMMATORE_FIRMA_PFX" ] || manca "the certificate $PROGRAMMATORE_FIRMA_PFX"
temporanea=$(mktemp -d)
trap 'rm -rf "$temporanea"' EXIT
opzioni=(-pkcs12 "$PROGRAMMATORE_FIRMA_PFX" -n "Programmatore 59347" -h sha256)
if [ -n "${PROGRAMMATORE_FIRMA_PASSWORD:-}" ]; then
  printf '%s' "$PROGRAMMATORE_FIRMA_PASSWORD" > "$temporanea/password"
  opzioni+=(-readpass "$temporanea/password")
fi
[ -z "${PROGRAMMATORE_FIRMA_TIMESTAMP:-}" ] || opzioni+=(-ts "$PROGRAMMATORE_FIRMA_TIMESTAMP")
for f in "$@"; do
  osslsigncode sign "${opzioni[@]}" -in "$f" -out "$temporanea/firmato" > "$temporanea/log" 2>&1 ||
    { cat "$temporanea/log" >&2; echo "firma: $f could not be signed" >&2; exit 1; }
  cat "$temporanea/firmato" > "$f"
  echo "firma: ${PROGRAMMATORE_FIRMA_NOME:-$(basename "$f")} signed" >&2
done
