#!/usr/bin/env bash
# Builds the Qt-free core (model, project file bytes, glyphs, download frames
# and transfer steps) and its GoogleTest suites as 64-bit Windows programs
# with mingw-w64, and runs them under Wine. Run as root on Debian 12; packages
# that are already installed are skipped. Everything goes to build-win/.
set -euo pipefail

cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
out=build-win

packages=(
  cmake make                     # build
  g++-mingw-w64-x86-64-posix     # the Windows compiler (POSIX threads, for GoogleTest)
  googletest                     # GoogleTest sources, built here for Windows
  wine64                         # runs the tests
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

toolchain=$PWD/tools/mingw-w64-x86_64.cmake

# GoogleTest for Windows, from the sources Debian ships.
if [ ! -f "$out/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$PWD/$out/gtest"
  cmake --build "$out/googletest" -j"$jobs"
  cmake --install "$out/googletest"
fi

# The tests are listed when they run, not at build time: the build machine
# cannot run Windows programs itself.
cmake -S . -B "$out/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DHMI_QT_FREE_ONLY=ON -DHMI_BUILD_TESTS=ON -DGTest_DIR="$PWD/$out/gtest/lib/cmake/GTest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$out/core" -j"$jobs"

# Debian installs the Wine loader outside PATH unless the "wine" package is there.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
export WINEPREFIX=$PWD/$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
failed=0
for test in "$out"/core/bin/*_tests.exe; do
  echo "== $test"
  "$wine" "$test" --gtest_brief=1 || failed=1
done
"$(command -v wineserver || echo /usr/lib/wine/wineserver)" -k 2>/dev/null || true
if [ "$failed" -ne 0 ]; then
  echo "Windows test run: FAILED" >&2
  exit 1
fi
echo "Windows test run: all passed"
