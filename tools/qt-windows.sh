#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package with
# mingw-w64, against this machine's Qt tools (moc, rcc, uic of the same
# version), and installs it into a cache folder outside any build tree:
#
#   $HMI_QT_WINDOWS_CACHE/<Qt version>-<hash of this script and the compiler's version>/
#
# (default cache /var/cache/hmi-editor/qt-windows), so a fresh clone or a
# fresh root reuses a Qt built once and a change to how Qt is built builds it
# anew. Prints the install folder last, for CMAKE_PREFIX_PATH. Run as root on
# Debian 12; packages that are already installed are skipped. Nothing is
# downloaded from anywhere but the machine's own package sources.
#
#   bash tools/qt-windows.sh            the prefix, built first where missing
#   bash tools/qt-windows.sh --prefix   the prefix it would use, without building
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
here=$PWD

packages=(
  cmake ninja-build perl python3 dpkg-dev  # Qt's build, and apt-get source unpacking
  g++-mingw-w64-x86-64-posix              # the Windows compiler (POSIX threads)
  qt6-base-dev qt6-base-dev-tools         # the host's Qt: moc, rcc, uic and their CMake files
)

toolchain=$here/tools/mingw-w64-x86_64.cmake
version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)
key=$( (cat "$0"; dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix 2>/dev/null || true) | sha256sum | cut -c1-12)
cache=${HMI_QT_WINDOWS_CACHE:-/var/cache/hmi-editor/qt-windows}

prefix_for() { echo "$cache/${1%%+*}-$key"; }

if [ "${1:-}" = --prefix ]; then
  [ -n "$version" ] || { echo "$0: qt6-base-dev is not installed" >&2; exit 1; }
  prefix_for "$version"
  exit 0
fi

source tools/install-packages.sh
install_missing_packages "${packages[@]}"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
prefix=$(prefix_for "$version")
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/work-${version%%+*}-$key
mkdir -p "$work"
started=$SECONDS

# The source, through a private apt set-up whose deb-src entries are the
# machine's own deb entries: the machine's apt configuration is left alone.
src=$(ls -d "$work"/qt6-base-*/ 2>/dev/null | head -n 1 || true)
if [ -z "$src" ]; then
  apt=$work/apt
  mkdir -p "$apt/lists/partial" "$apt/sources.list.d"
  : >"$apt/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt/sources.list"
  fi
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
  done
  aptopts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d"
           -o Dir::State::Lists="$apt/lists" -o APT::Sandbox::User=root)
  apt-get "${aptopts[@]}" update -q
  (cd "$work" && apt-get "${aptopts[@]}" source -q --only-source "qt6-base=$version")
  src=$(ls -d "$work"/qt6-base-*/ | head -n 1)
fi
echo "Qt source: $src ($((SECONDS - started)) s)"

# Only what the editor, its tests and its report use. Debian's source lacks
# src/3rdparty/wintab, so tablet events are off; 6.4's Windows platform
# plug-in needs OpenGL, dynamic through mingw's opengl32.
build=$work/build
cmake -S "$src" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=ON \
  -DINPUT_opengl=desktop -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF \
  -DINPUT_freetype=qt -DINPUT_harfbuzz=qt -DINPUT_libpng=qt -DINPUT_libjpeg=qt \
  -DINPUT_pcre=qt -DINPUT_zlib=qt -DINPUT_doubleconversion=qt \
  -DFEATURE_sql_sqlite=OFF -DFEATURE_testlib=ON -DFEATURE_printsupport=ON
cmake --build "$build" -j"$jobs"
cmake --install "$build"
touch "$prefix/.complete"
echo "Qt for Windows built in $((SECONDS - started)) s"
echo "$prefix"
