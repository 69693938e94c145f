# Shared by the Windows build scripts: the Qt version, the cache folder and the checks that stop
# a run at once, with one line, when something it needs is missing.
QT_VERSIONE=6.4.2
CACHE_WINDOWS="${XDG_CACHE_HOME:-$HOME/.cache}/programmatore-windows"
MINGW=x86_64-w64-mingw32

manca() {
  echo "manca: $*" >&2
  exit 1
}

# richiedi COMANDO "how to get it"
richiedi() {
  command -v "$1" >/dev/null 2>&1 || manca "$1 ($2)"
}

richiedi_strumenti_windows() {
  local come="scripts/install-deps.sh --windows"
  richiedi ${MINGW}-gcc-posix "$come"
  richiedi ${MINGW}-g++-posix "$come"
  richiedi ${MINGW}-windres "$come"
  richiedi cmake "$come"
  richiedi ninja "$come"
  richiedi xz "$come"
  [ -x /usr/lib/qt6/libexec/moc ] || manca "/usr/lib/qt6/libexec/moc, Qt's host tools ($come)"
}
