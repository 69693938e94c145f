#!/usr/bin/env bash
# certificato-prova.sh FOLDER: a throw-away code-signing certificate for the checks, as a
# company's would be: FOLDER/firma.pfx (its key with it, password "prova") and FOLDER/ca.crt to
# verify signatures against. Valid two days, never used to sign anything shipped.
set -euo pipefail
mkdir -p "$1"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Prova firma" \
  -addext extendedKeyUsage=codeSigning -keyout "$1/chiave.pem" -out "$1/ca.crt" 2> /dev/null
openssl pkcs12 -export -inkey "$1/chiave.pem" -in "$1/ca.crt" -out "$1/firma.pfx" \
  -passout pass:prova
