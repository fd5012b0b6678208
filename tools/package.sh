#!/usr/bin/env bash
# Builds the Debian package hmi-editor_<version>_<arch>.deb with CPack: a
# Release build of the programs, the font files, the desktop files and the
# manual pages, without tests or benchmarks, in build-package/ (or the folder
# named by HMI_PACKAGE_BUILD_DIR). Prints the package's path last. Run as root
# on Debian 12; packages that are already installed are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
build=${HMI_PACKAGE_BUILD_DIR:-build-package}

packages=(
  build-essential cmake pkg-config    # compiler and build
  qt6-base-dev qt6-serialport-dev     # Qt 6 Widgets and serial ports
  libgl-dev                           # OpenGL headers Qt's CMake files ask for
  unifont                             # source of the hzk16 and asc16 font files
  librsvg2-bin                        # renders the PNG icons from the SVG
  dpkg-dev file                       # dpkg-shlibdeps for the dependencies
)
source tools/install-packages.sh
install_missing_packages "${packages[@]}"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DHMI_BUILD_TESTS=OFF -DHMI_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j"$jobs"
rm -f "$build"/hmi-editor_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/hmi-editor_*.deb)
echo "Package: $deb ($(du -h "$deb" | cut -f1))"
