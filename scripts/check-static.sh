#!/usr/bin/env bash
# clang-tidy over the program's own sources (not the tests, not generated code); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/compile_commands.json" ] || cmake -S . -B "$build_dir"
# Generated sources (moc, rcc) must exist before clang-tidy reads the compile commands.
cmake --build "$build_dir" -j"$(nproc)"
git ls-files '*.cpp' | grep -E '^(app|editor|files|image|link|simulatore)/' |
  xargs -P"$(nproc)" -n4 clang-tidy -p "$build_dir" --quiet 2>/dev/null
echo "clang-tidy: clean"
