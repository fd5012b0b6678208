#!/usr/bin/env bash
# Sets up a Debian 12 machine for the editor, builds it, and then starts the
# editor ("run") or runs every test headless ("test"). Run as root; packages
# that are already installed are skipped.
set -euo pipefail

usage() { echo "usage: $0 run|test" >&2; exit 2; }
[ $# -eq 1 ] || usage
mode=$1
case "$mode" in run|test) ;; *) usage ;; esac

cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  build-essential cmake pkg-config   # compiler and build
  qt6-base-dev qt6-serialport-dev     # Qt 6 Widgets, PrintSupport and serial ports
  qt6-translations-l10n               # Qt's own buttons and dialogs in Chinese
  qt6-l10n-tools qt6-tools-dev        # lupdate and lrelease, and their CMake package
  libgl-dev                           # OpenGL headers Qt's CMake files ask for
  libgtest-dev googletest             # core tests
  libbenchmark-dev                    # benchmarks (built, not run)
  unifont                             # source of the hzk16 and asc16 font files
  fonts-wqy-zenhei                    # a CJK-capable font for the preview and the report
  librsvg2-bin                        # renders the PNG icons from the SVG
  desktop-file-utils appstream        # the install test validates the desktop files
  shared-mime-info libfile-mimeinfo-perl  # ... and looks up the type of a .hmi file
  poppler-utils                       # the report tests read its PDF back
)
source tools/install-packages.sh
install_missing_packages "${packages[@]}"
echo "== dev.sh: packages ready after $SECONDS s"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
echo "== dev.sh: built after $SECONDS s"

if [ "$mode" = run ]; then
  # The editor finds hzk16 and asc16 beside itself in build/bin.
  exec build/bin/hmi-editor
fi

export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure -j"$jobs")
echo "== dev.sh: tests passed after $SECONDS s"

# The core tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHMI_SANITIZE=ON \
  -DHMI_BUILD_EDITOR=OFF -DHMI_BUILD_BENCHMARKS=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs")
echo "== dev.sh: sanitizer tests passed after $SECONDS s"
