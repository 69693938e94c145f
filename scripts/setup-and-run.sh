#!/usr/bin/env bash
# Installs what is missing to build and run (no test packages, no database server), builds,
# and starts the program. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
source scripts/come-proprietario.sh
"${come_proprietario[@]}" scripts/build.sh
exec "${BUILD_DIR:-build}/app/programmatore" "$@"
