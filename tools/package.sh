#!/usr/bin/env bash
# Builds the Debian package hmi-editor_<version>_<arch>.deb with CPack from
# the install rules: the programs, the font files, the desktop files and the
# manual pages, never the tests or benchmarks. Run as root on Debian 12;
# packages that are already installed are skipped.
#
#   bash tools/package.sh               a Release build of its own, without tests
#                                       or benchmarks, in build-package/
#   bash tools/package.sh --reuse DIR   packages the build tree DIR as it is
#                                       configured (CI reuses build/; CPack strips
#                                       the programs of their debugging symbols)
#
# Prints the package's path and size last.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

build=build-package
reuse=
case "${1:-}" in
  "") ;;
  --reuse) [ $# -eq 2 ] || { echo "usage: $0 [--reuse BUILD_DIR]" >&2; exit 2; }; build=$2 reuse=1 ;;
  *) echo "usage: $0 [--reuse BUILD_DIR]" >&2; exit 2 ;;
esac

packages=(
  build-essential cmake pkg-config    # compiler and build
  qt6-base-dev qt6-serialport-dev     # Qt 6 Widgets and serial ports
  qt6-l10n-tools qt6-tools-dev        # lrelease and its CMake package, for the English translation
  libgl-dev                           # OpenGL headers Qt's CMake files ask for
  unifont                             # source of the hzk16 and asc16 font files
  librsvg2-bin                        # renders the PNG icons from the SVG
  dpkg-dev file                       # dpkg-shlibdeps for the dependencies
)
source tools/install-packages.sh
install_missing_packages "${packages[@]}"

if [ -n "$reuse" ]; then
  [ -f "$build/CPackConfig.cmake" ] || { echo "$build is no configured build tree of this project" >&2; exit 1; }
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DHMI_BUILD_TESTS=OFF -DHMI_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" -j"$jobs"
rm -f "$build"/hmi-editor_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/hmi-editor_*.deb)
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
