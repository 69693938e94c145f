#!/usr/bin/env bash
# Renders every page of the main window and every dialog to PNG files under Xvfb with the X11
# platform plugin, and fails when a picture is blank or a window is missing.
# SCREENSHOT_DIR sets the folder of the pictures (default: <build dir>/screenshots).
# --schermate also copies the pictures that the software-centre description shows into
# app/desktop/schermate, the copies the project's site publishes.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
cartella=${SCREENSHOT_DIR:-$build_dir/screenshots}
[ -f "$build_dir/CMakeCache.txt" ] || cmake -S . -B "$build_dir" >/dev/null
cmake --build "$build_dir" -j"$(nproc)" --target programmatore_screenshots >/dev/null

source scripts/screenshots-attese.sh

rm -rf "$cartella"
mkdir -p "$cartella"
impostazioni=$(mktemp -d)
trap 'rm -rf "$impostazioni"' EXIT
esito=0
programma=$build_dir/tools/screenshots/programmatore_screenshots
# Under a window manager where one is installed (openbox, from --instruments): frames, title
# bars and maximising as on a desktop.
con_gestore='if command -v openbox >/dev/null; then openbox >/dev/null 2>&1 & sleep 1; fi; exec "$@"'
fotografa() { # <screen> <program arguments...>
  local schermo=$1
  shift
  XDG_CONFIG_HOME=$impostazioni XDG_RUNTIME_DIR=$impostazioni QT_QPA_PLATFORM=xcb \
    QT_LOGGING_RULES='qt.qpa.*=false' \
    xvfb-run -a -s "-screen 0 ${schermo}x24" bash -c "$con_gestore" _ "$@"
}
fotografa 1280x1024 "$programma" "$cartella" || esito=1
# A small screen at 125 % and at 150 %: the tab control shrinks to the window and its pages
# scroll, with the whole tab row in sight.
QT_SCALE_FACTOR=1.25 fotografa 1024x768 "$programma" "$cartella" piccolo || esito=1
QT_SCALE_FACTOR=1.5 fotografa 1024x768 "$programma" "$cartella" piccolo150 || esito=1
# "Impianti..." on a wide low screen at 125 % and 150 %, every button on the screen.
QT_SCALE_FACTOR=1.25 fotografa 1366x768 "$programma" "$cartella" largo125 || esito=1
QT_SCALE_FACTOR=1.5 fotografa 1366x768 "$programma" "$cartella" largo150 || esito=1
# The comparison window on a 1024×768 screen, every name whole.
fotografa 1024x768 "$programma" "$cartella" confronto || esito=1
controlla_attese "$cartella" || esito=1
[ "$esito" -eq 0 ] && echo "screenshots: ${#attese[@]} pictures in $cartella"
if [ "$esito" -eq 0 ] && [ "${1:-}" = --schermate ]; then
  for nome in Form1_pagina1 Form1_pagina3 Configurazione frmTest; do
    cp "$cartella/$nome.png" app/desktop/schermate/
  done
  echo "screenshots: app/desktop/schermate renewed"
fi
exit "$esito"
