#!/usr/bin/env bash
# Installs the Debian 12 packages the program needs to build, run and test, when missing.
set -euo pipefail
pacchetti=(build-essential cmake qt6-base-dev qt6-serialport-dev libgl-dev fonts-liberation)
# --instruments: what the sanitizer build, the fuzzers, static analysis and screenshots need.
if [ "${1:-}" = "--instruments" ]; then
  pacchetti=(clang libclang-rt-14-dev clang-tidy clang-format xvfb xauth)
fi
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  echo "Installing: ${mancanti[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
