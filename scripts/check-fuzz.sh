#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan+UBSan) and runs each for a bounded time; any crash,
# sanitizer report or broken invariant fails. FUZZ_SECONDS sets the time per target (60).
# The working corpus stays in the build folder, so later local runs go on from it. Each target
# has fuzz/regressioni/<target>/: inputs that once failed and hand-made edge inputs, which
# every run replays before it fuzzes (libFuzzer runs every input of its folders first).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-fuzz}
secondi=${FUZZ_SECONDS:-60}
CC=clang CXX=clang++ cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPROGRAMMATORE_FUZZ=ON >/dev/null

# target, seed folder from genera_semi, longest input
obiettivi=(
  "fuzz_lettura_file file 4096"
  "fuzz_ripristino_immagine immagine 2048"
  "fuzz_ricezione_motore motore 1024"
)
nomi=(genera_semi)
for o in "${obiettivi[@]}"; do nomi+=("${o%% *}"); done
cmake --build "$build_dir" -j"$(nproc)" --target "${nomi[@]}"

semi=$build_dir/fuzz/semi
"$build_dir"/fuzz/genera_semi "$semi/file" "$semi/immagine" "$semi/motore"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for o in "${obiettivi[@]}"; do
  read -r nome seme lunghezza <<<"$o"
  corpus=$build_dir/fuzz/corpus/$nome
  artefatti=$build_dir/fuzz/crash/$nome/
  regressioni=fuzz/regressioni/$nome
  mkdir -p "$corpus" "$artefatti"
  if [ ! -d "$regressioni" ]; then
    echo "fuzz: $regressioni is missing" >&2
    exit 1
  fi
  # New inputs go to the first folder only: the seeds and the regressions stay as they are.
  cartelle=("$corpus" "$semi/$seme" "$regressioni")
  log=$build_dir/fuzz/$nome.log
  echo "fuzz: $nome for ${secondi}s"
  if ! "$build_dir/fuzz/$nome" -max_total_time="$secondi" -max_len="$lunghezza" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artefatti" \
      "${cartelle[@]}" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $nome FAILED; the input is in $artefatti" >&2
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$log" | tail -n 2
done
echo "fuzz: clean"
