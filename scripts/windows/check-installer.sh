#!/usr/bin/env bash
# Checks the NSIS installer of the Windows build under wine: a silent installation, the .krl
# type registered to the program, the installed program running (check-installed.sh on the
# installed folder), then a silent uninstallation that leaves nothing behind.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/comune.sh
build=${BUILD_DIR:-build-windows}
installatore=$(ls "$build"/programmatore-59347-*-win64.exe 2>/dev/null | head -1)
[ -n "$installatore" ] || manca "the installer in $build (scripts/windows/build.sh)"
fallito() {
  echo "check-installer: $*" >&2
  exit 1
}
source scripts/windows/ambiente-wine.sh
unset WINEPATH
# Everything the run leaves in the prefix, before and after: the difference is what stays.
istantanea() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path ./users/*/Temp -prune \
     -o -print | sort)
}
chiave() { # the default value of a registry key, or nothing
  wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'
}
istantanea > "$TEMP_WINE/prima"
wine "$installatore" /S || fallito "the silent installation failed"
destinazione="$WINEPREFIX/drive_c/Program Files/Programmatore 59347"
[ -f "$destinazione/bin/programmatore.exe" ] || fallito "no $destinazione/bin/programmatore.exe"

# .krl opens with the program: for every user, as the installer ran as administrator.
tipo=$(chiave 'HKLM\Software\Classes\.krl')
[ "$tipo" = Programmatore59347.krl ] || fallito ".krl is registered as '$tipo'"
comando=$(chiave 'HKLM\Software\Classes\Programmatore59347.krl\shell\open\command')
[ "$comando" = '"C:\Program Files\Programmatore 59347\bin\programmatore.exe" "%1"' ] ||
  fallito ".krl opens with: $comando"
scripts/windows/check-installed.sh "$destinazione/bin"

# The uninstaller copies itself away and returns at once: its copy ends when the folder goes.
wine "$destinazione/Uninstall.exe" /S || fallito "the silent uninstallation failed"
for _ in $(seq 60); do
  [ -e "$destinazione" ] || break
  sleep 1
done
[ ! -e "$destinazione" ] || fallito "$destinazione is still there after the uninstallation"
sleep 2
istantanea > "$TEMP_WINE/dopo"
rimasti=$(comm -13 "$TEMP_WINE/prima" "$TEMP_WINE/dopo")
[ -z "$rimasti" ] || fallito "left behind: $rimasti"
[ -z "$(chiave 'HKLM\Software\Classes\.krl')" ] || fallito ".krl is still registered"
[ -z "$(chiave 'HKLM\Software\Classes\Programmatore59347.krl')" ] ||
  fallito "the Programmatore59347.krl type is still registered"
wine reg export 'HKLM\Software' "$(winepath -w "$TEMP_WINE/hklm-dopo.reg")" /y > /dev/null
! iconv -f UTF-16 -t UTF-8 "$TEMP_WINE/hklm-dopo.reg" | grep -qi "programmatore" ||
  fallito "the registry still names the program: $(iconv -f UTF-16 -t UTF-8 "$TEMP_WINE/hklm-dopo.reg" | grep -i programmatore | head -3)"
echo "check-installer: $(basename "$installatore") installs, runs and uninstalls cleanly under wine"
