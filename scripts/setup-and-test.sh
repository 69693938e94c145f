#!/usr/bin/env bash
# Installs what is missing (the tests' packages too), builds, and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --prove
source scripts/come-proprietario.sh
"${come_proprietario[@]}" scripts/build.sh
"${come_proprietario[@]}" env QT_QPA_PLATFORM=offscreen ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j"$(nproc)"
