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
