# Sourced by the Windows scripts that run programs under wine: a wine prefix of its own in a
# temporary folder, with HOME and the XDG folders there too, so that wine writes nothing outside
# it; the prefix and its wine server go when the script ends. 64-bit only, no Mono or Gecko
# installers, no menu entries on the desktop.
richiedi wine "scripts/install-deps.sh --windows"
richiedi wineserver "scripts/install-deps.sh --windows"
richiedi xvfb-run "scripts/install-deps.sh --windows"
export TEMP_WINE
TEMP_WINE=$(mktemp -d)
fine_wine() {
  wineserver -k 2>/dev/null || true
  rm -rf "$TEMP_WINE"
}
trap fine_wine EXIT
export WINEPREFIX=$TEMP_WINE/prefisso WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export HOME=$TEMP_WINE/casa XDG_CONFIG_HOME=$TEMP_WINE/casa/.config
export XDG_DATA_HOME=$TEMP_WINE/casa/.local/share XDG_CACHE_HOME=$TEMP_WINE/casa/.cache
mkdir -p "$HOME"
# One server for the whole run: every program started after this one starts quickly.
mkdir -p "$WINEPREFIX"
wineserver -p
wineboot -i > /dev/null 2>&1 || manca "a working wine (wineboot -i failed)"
# Z: is this machine's root in every prefix wineboot makes, so a path outside the prefix's C:
# drive is spelled here without starting a wine process (on a loaded machine one printed nothing
# once, and a check then ran on an empty name). Others ask wine, and an empty answer fails.
winepath() {
  if [ "$#" -eq 2 ] && [ "$1" = -w ] && [ -L "$WINEPREFIX/dosdevices/z:" ]; then
    local p
    p=$(realpath -m -- "$2")
    case "$p" in
    "$WINEPREFIX"/drive_c | "$WINEPREFIX"/drive_c/*) ;;
    *)
      printf 'Z:%s\n' "${p//\//\\}"
      return 0
      ;;
    esac
  fi
  local risposta
  risposta=$(command winepath "$@") && [ -n "$risposta" ] ||
    { echo "winepath $* printed nothing" >&2; return 1; }
  printf '%s\n' "$risposta"
}
export -f winepath
