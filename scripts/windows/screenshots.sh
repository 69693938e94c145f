#!/usr/bin/env bash
# Renders every page of the Windows program's main window and every dialog to PNG files, as
# scripts/screenshots.sh does on Linux: the screenshot tool of the Windows build
# (scripts/windows/build.sh) runs under wine on Xvfb with Qt's Windows platform plugin, beside
# the installed program's DLLs, plug-ins and catalogues, in a wine virtual desktop, so that the
# windows carry Windows' frames; then every page of the installer (foto_installatore.exe), gone
# through as a user does. Fails when a picture is blank or a window or page is missing.
# SCREENSHOT_DIR sets the folder of the pictures (default: <build dir>/screenshots-windows).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/comune.sh
source scripts/screenshots-attese.sh
build=${BUILD_DIR:-build-windows}
strumento=$build/tools/screenshots/programmatore_screenshots.exe
[ -f "$strumento" ] || manca "$strumento (scripts/windows/build.sh)"
[ -f "$build/installato/bin/programmatore.exe" ] || manca "$build/installato (scripts/windows/build.sh)"
installatore=$(ls "$build"/programmatore-59347-*-win64.exe 2>/dev/null | head -1)
[ -n "$installatore" ] || manca "the installer in $build (scripts/windows/build.sh)"
cartella=$(realpath -m "${SCREENSHOT_DIR:-$build/screenshots-windows}")
source scripts/windows/ambiente-wine.sh

# The tool in a copy of the installed program's folder, where it finds what the program finds.
programma=$TEMP_WINE/programma
cp -r "$build/installato/bin" "$programma"
cp "$strumento" "$build/tools/screenshots/foto_installatore.exe" "$programma/"
# Wine's own fonts (fonts-wine) where Windows keeps its fonts: the system's Tahoma and the title
# bars' Marlett. Debian's wine does not load them from its data folder by itself, and answers
# the system's dialog font with a serif face of the machine.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" ||
  manca "wine's fonts (scripts/install-deps.sh --windows)"
rm -rf "$cartella"
mkdir -p "$cartella"
esito=0
# The tool of the pictures, or foto_installatore.exe for the installer's pages.
strumento_wine=$programma/programmatore_screenshots.exe
fotografa() { # <screen> <dots per inch> <program arguments...>
  local schermo=$1 dpi=$2
  shift 2
  # The display's scale as Windows sets it, 96 dots per inch for 100 %: Qt takes its scale
  # factor from there, and the system draws its parts of the controls at that scale too.
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f > /dev/null
  # A desktop of its own for each screen size: wine's virtual desktop, drawn by wine with the
  # frames and title bars of Windows.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d "schermo$schermo" /f > /dev/null
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v "schermo$schermo" /d "$schermo" /f \
    > /dev/null
  # An Italian Windows: the system's own dialogs in Italian too.
  LC_ALL=it_IT.UTF-8 WINEQT_QPA_PLATFORM=windows WINEQT_LOGGING_RULES='qt.qpa.*=false' \
    xvfb-run -a -s "-screen 0 ${schermo}x24" wine "$strumento_wine" "$@"
}
fotografa 1280x1024 96 "$(winepath -w "$cartella")" || esito=1
# A small screen at 125 % and at 150 %, as on Linux.
fotografa 1024x768 120 "$(winepath -w "$cartella")" piccolo || esito=1
fotografa 1024x768 144 "$(winepath -w "$cartella")" piccolo150 || esito=1
# The comparison window on a 1024×768 screen, every name whole.
fotografa 1024x768 96 "$(winepath -w "$cartella")" confronto || esito=1
fotografa 1366x768 120 "$(winepath -w "$cartella")" largo125 || esito=1
fotografa 1366x768 144 "$(winepath -w "$cartella")" largo150 || esito=1
# The installer's pages, gone through as a user does, on a 1024×768 screen at 100 %: the
# installation runs for real, into this run's wine prefix.
strumento_wine=$programma/foto_installatore.exe
fotografa 1024x768 96 "$(winepath -w "$installatore")" "$(winepath -w "$cartella")" || esito=1
attese+=("${attese_installatore[@]}")
controlla_attese "$cartella" || esito=1
[ "$esito" -eq 0 ] && echo "screenshots: ${#attese[@]} pictures of the Windows program in $cartella"
exit "$esito"
