#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Root in a user's checkout (sudo for the packages) builds as the checkout's owner, so that no
# folder of root's is left where the user works.
come_proprietario=()
if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u .)" -ne 0 ]; then
  proprietario=$(stat -c %U .)
  come_proprietario=(runuser -u "$proprietario" --)
  # What an earlier run as root built goes back to the owner.
  cartella=${BUILD_DIR:-build}
  [ -d "$cartella" ] && [ "$(stat -c %u "$cartella")" -eq 0 ] && chown -R "$proprietario": "$cartella"
fi
"${come_proprietario[@]}" scripts/build.sh
exec "${BUILD_DIR:-build}/app/programmatore" "$@"
