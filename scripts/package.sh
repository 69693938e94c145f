#!/usr/bin/env bash
# Builds the Debian package: a Release build of its own (BUILD_DIR, default build-pacchetto)
# with Debian's hardening flags, without tests and benchmarks, then CPack's DEB generator.
# Prints the path of the .deb on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-pacchetto}
flags=()
if command -v dpkg-buildflags >/dev/null; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  flags=("-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
         "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)")
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DPROGRAMMATORE_TESTS=OFF \
  -DPROGRAMMATORE_BENCH=OFF "${flags[@]}" >/dev/null
cmake --build "$build_dir" -j"${JOBS:-4}" >/dev/null
rm -f "$build_dir"/*.deb
if ! (cd "$build_dir" && cpack -G DEB >cpack.log 2>&1); then
  cat "$build_dir/cpack.log" >&2
  exit 1
fi
ls "$PWD/$build_dir"/*.deb
