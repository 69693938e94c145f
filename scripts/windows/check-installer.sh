#!/usr/bin/env bash
# Checks the NSIS installer of the Windows build under wine, for all users (the administrator's
# default) and then for the user alone (/CurrentUser, as a user without administrator rights
# gets it): a silent installation, the .krl type registered to the program, the uninstall
# entry with the folder and the size, the installed program running (check-installed.sh on the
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
voce() { # <registry key> <value>: a value of a key, or nothing
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/.*$2[[:space:]]*REG_[A-Z]*[[:space:]]*//p"
}
# installa_e_disinstalla <HKLM|HKCU> <the installed folder, Windows' name> <installer options...>
installa_e_disinstalla() {
  local radice=$1 windows=$2
  shift 2
  local destinazione
  destinazione=$(winepath -u "$windows")
  destinazione=${destinazione%/}
  istantanea > "$TEMP_WINE/prima"
  wine "$installatore" /S "$@" || fallito "the silent installation ($*) failed"
  [ -f "$destinazione/bin/programmatore.exe" ] || fallito "no $destinazione/bin/programmatore.exe ($*)"

  # .krl opens with the program: for every user or for this one.
  local tipo comando disinstalla
  tipo=$(chiave "$radice\Software\Classes\.krl")
  [ "$tipo" = Programmatore59347.krl ] || fallito ".krl is registered in $radice as '$tipo'"
  comando=$(chiave "$radice\Software\Classes\Programmatore59347.krl\shell\open\command")
  [ "$comando" = "\"$windows\\bin\\programmatore.exe\" \"%1\"" ] || fallito ".krl opens with: $comando"
  disinstalla="$radice\Software\Microsoft\Windows\CurrentVersion\Uninstall\Programmatore 59347"
  [ "$(voce "$disinstalla" InstallLocation)" = "$windows" ] ||
    fallito "the uninstall entry's InstallLocation is '$(voce "$disinstalla" InstallLocation)'"
  local kb
  kb=$(voce "$disinstalla" EstimatedSize)
  [ -n "$kb" ] && [ $((kb)) -gt 10000 ] || fallito "the uninstall entry's EstimatedSize is '$kb'"
  scripts/windows/check-installed.sh "$destinazione/bin"

  # The uninstaller copies itself away and returns at once: its copy ends when the folder goes.
  # No option: the uninstaller finds from the registry for whom the program was installed, as
  # when it is started from Windows' list of programs.
  wine "$destinazione/Uninstall.exe" /S || fallito "the silent uninstallation ($*) failed"
  for _ in $(seq 60); do
    [ -e "$destinazione" ] || break
    sleep 1
  done
  [ ! -e "$destinazione" ] || fallito "$destinazione is still there after the uninstallation"
  sleep 2
  istantanea > "$TEMP_WINE/dopo"
  local rimasti
  # Windows has the user's programs folder from the start; wine makes it with the first.
  rimasti=$(comm -13 "$TEMP_WINE/prima" "$TEMP_WINE/dopo" |
            grep -vE '^\./users/[^/]+/AppData/Local/Programs$' || true)
  [ -z "$rimasti" ] || fallito "left behind: $rimasti"
  [ -z "$(chiave "$radice\Software\Classes\.krl")" ] || fallito ".krl is still registered"
  [ -z "$(chiave "$radice\Software\Classes\Programmatore59347.krl")" ] ||
    fallito "the Programmatore59347.krl type is still registered"
  # The program's own settings (under its organisation's key) are the user's and stay.
  local r nomi
  for r in HKLM HKCU; do
    wine reg export "$r\Software" "$(winepath -w "$TEMP_WINE/registro.reg")" /y > /dev/null
    nomi=$(iconv -f UTF-16 -t UTF-8 "$TEMP_WINE/registro.reg" | grep -i programmatore |
           grep -vF '\Software\Koraline\' || true)
    [ -z "$nomi" ] || fallito "$r still names the program: $(echo "$nomi" | head -3)"
  done
}

installa_e_disinstalla HKLM 'C:\Program Files\Programmatore 59347'

# The same installer built signed, as build.sh builds it with a company's certificate
# (PROGRAMMATORE_FIRMA_PFX), here with one made for the check: the installer's signature
# verifies, and the installation for the user alone is made with it, so that check-installed.sh
# verifies the signatures of the installed program and of the uninstaller NSIS wrote.
richiedi osslsigncode "scripts/install-deps.sh --windows"
firma=$TEMP_WINE/firma
scripts/windows/certificato-prova.sh "$firma"
export PROGRAMMATORE_FIRMA_PFX=$firma/firma.pfx PROGRAMMATORE_FIRMA_PASSWORD=prova
(cd "$build" && cpack -G NSIS -C Release -B "$firma/pacchetto" > "$firma/cpack.log" 2>&1) ||
  { tail -30 "$firma/cpack.log" >&2; fallito "the signed installer could not be built"; }
spedito=$installatore
installatore=$(ls "$firma/pacchetto"/programmatore-59347-*-win64.exe)
scripts/windows/firma.sh "$installatore" 2> /dev/null || fallito "firma.sh failed on the installer"
unset PROGRAMMATORE_FIRMA_PFX PROGRAMMATORE_FIRMA_PASSWORD
osslsigncode verify -CAfile "$firma/ca.crt" -in "$installatore" > "$firma/verifica.log" 2>&1 ||
  { cat "$firma/verifica.log" >&2; fallito "the signed installer's signature does not verify"; }
# For the user alone: in the user's own programs folder, the registry of the user.
locale=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
CA_FIRMA=$firma/ca.crt installa_e_disinstalla HKCU "$locale\Programs\Programmatore 59347" /CurrentUser
echo "check-installer: $(basename "$spedito") installs for all users and, signed, for the user alone, runs and uninstalls cleanly under wine; the program, the installer and the uninstaller it writes carry the signature"
