#!/usr/bin/env bash
# clang-tidy over the program's own sources (not the tests, not generated code); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/compile_commands.json" ] || cmake -S . -B "$build_dir"
# Generated sources (moc, rcc) must exist before clang-tidy reads the compile commands.
cmake --build "$build_dir" -j"$(nproc)"
# Only the sources this platform builds: the other platform's seams have no compile command,
# and clang-tidy would guess one for them without their include paths.
git ls-files '*.cpp' | grep -E '^(app|editor|files|finestre|image|link|rapporto|simulatore)/' |
  while read -r f; do
    if grep -qF "\"$PWD/$f\"" "$build_dir/compile_commands.json"; then echo "$f"; fi
  done |
  xargs -P"$(nproc)" -n4 clang-tidy -p "$build_dir" --quiet 2>/dev/null
echo "clang-tidy: clean"
