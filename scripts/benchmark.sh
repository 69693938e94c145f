#!/usr/bin/env bash
# Builds in Release and prints the benchmark table; exits 1 when a figure misses its target.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DPROGRAMMATORE_BENCH=ON >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target programmatore_bench >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "$build_dir/bench/programmatore_bench"
