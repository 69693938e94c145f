#!/usr/bin/env bash
# clang-tidy over the program's own sources (not the tests, not generated code); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
[ -f "$build_dir/compile_commands.json" ] || cmake -S . -B "$build_dir"
# Generated sources (moc, rcc) must exist before clang-tidy reads the compile commands.
cmake --build "$build_dir" -j"$(nproc)"
# The program's folders: every top-level folder with its own CMakeLists.txt except the tests
# and the instruments, so that a new library is checked, headers in its subfolders included.
programma=$(git ls-files '*/CMakeLists.txt' | cut -d/ -f1 | sort -u |
  grep -vxE 'tests|bench|fuzz|tools' | paste -sd'|')
# Only the sources this platform builds: the other platform's seams have no compile command,
# and clang-tidy would guess one for them without their include paths.
git ls-files '*.cpp' | grep -E "^($programma)/" |
  while read -r f; do
    if grep -qF "\"$PWD/$f\"" "$build_dir/compile_commands.json"; then echo "$f"; fi
  done |
  xargs -P"${TIDY_JOBS:-$(nproc)}" -n4 clang-tidy -p "$build_dir" --quiet \
    --header-filter="^$PWD/($programma)/.*\.h$" 2>/dev/null
echo "clang-tidy: clean"
