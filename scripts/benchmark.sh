#!/usr/bin/env bash
# Builds in Release and prints the benchmark table; exits 1 when a figure misses its target or
# cannot be measured. --breve: the short run that CI makes (fewer rounds and pairs).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-bench}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DPROGRAMMATORE_BENCH=ON >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target programmatore_bench archivio_bench >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# Where the system allows it, ahead of the builds and tests beside it on the machine: the
# figures are the program's, not the other work's.
priorita=()
if [ "$(id -u)" = 0 ]; then priorita=(nice -n -15); fi
esito=0
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=offscreen "${priorita[@]}" \
  "$build_dir/bench/programmatore_bench" "$@" || esito=1
# The installations archive at a company's size, its first sync to an empty server and the
# window's memory over it: about six minutes and 6 GB in temporary folders, so not in the short
# run.
if [ "${1:-}" != --breve ]; then
  echo
  "${priorita[@]}" "$build_dir/bench/archivio/archivio_bench" || esito=1
fi
exit $esito
