#!/usr/bin/env bash
# Builds the Qt-free core (model, project file bytes, glyphs, download frames
# and transfer steps, LCD dots, project check), the font builder and their
# GoogleTest suites as 64-bit Windows programs with mingw-w64, and runs them
# under Wine. Run as root on Debian 12; packages that are already installed are
# skipped. Everything goes to build-win/. .ci/run runs it after the Linux tests.
set -euo pipefail

cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
out=build-win

packages=(
  cmake make                     # build
  g++-mingw-w64-x86-64-posix     # the Windows compiler (POSIX threads, for GoogleTest)
  googletest                     # GoogleTest sources, built here for Windows
  wine64                         # runs the tests
  socat                          # an echo on a pseudo-terminal for the serial port tests
)
source tools/install-packages.sh
install_missing_packages "${packages[@]}"

toolchain=$PWD/tools/mingw-w64-x86_64.cmake

# GoogleTest for Windows, from the sources Debian ships.
if [ ! -f "$out/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$PWD/$out/gtest"
  cmake --build "$out/googletest" -j"$jobs"
  cmake --install "$out/googletest"
fi

# Debian installs the Wine loader outside PATH unless the "wine" package is there.
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEPREFIX=$PWD/$out/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$wineserver" -k 2>/dev/null || true' EXIT

# The tests are listed when they run, not at build time: the build machine
# cannot run Windows programs itself.
cmake -S . -B "$out/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DHMI_QT_FREE_ONLY=ON -DHMI_BUILD_TESTS=ON -DGTest_DIR="$PWD/$out/gtest/lib/cmake/GTest" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
cmake --build "$out/core" -j"$jobs"

# A COM port of the Wine prefix whose other end echoes what it receives: a
# pseudo-terminal with cat on its master side. Wine registers the port when
# it starts, so the link is made with no Wine server running.
"$wine" wineboot --init >/dev/null 2>&1 || true
"$wineserver" -w
echo_dir=$(mktemp -d)
socat PTY,link="$echo_dir/tty",raw,echo=0 EXEC:cat &
echo_pid=$!
trap '"$wineserver" -k 2>/dev/null || true; kill $echo_pid 2>/dev/null || true; rm -rf "$echo_dir"' EXIT
for _ in $(seq 50); do [ -e "$echo_dir/tty" ] && break; sleep 0.1; done
ln -sfn "$(readlink -f "$echo_dir/tty")" "$WINEPREFIX/dosdevices/com9"
# Wine registers only the ports it finds itself (/dev/ttyS*): the echo port
# is registered as a driver would, in a Wine server kept running for all the
# suites, since the key does not outlive it.
"$wineserver" -p &
"$wine" reg add 'HKLM\HARDWARE\DEVICEMAP\SERIALCOMM' /v '\Device\Serial9' /t REG_SZ /d COM9 /f >/dev/null
export HMI_TEST_ECHO_PORT=COM9

# Wine 8 has no code page 20936 (GB2312), from which Windows builds the GB2312
# table; Windows itself has it.
declare -A filter=([font_tests]='-GbTable.*')

# Each suite prints its failures and its summary; the totals come last.
failed=0 ran=0 passed=0
for test in "$out"/core/bin/*_tests.exe; do
  echo "== $test"
  name=$(basename "$test" .exe)
  log=$(mktemp)
  "$wine" "$test" --gtest_brief=1 ${filter[$name]:+"--gtest_filter=${filter[$name]}"} | tee "$log" || failed=1
  n=$(sed -n 's/^\[==========\] \([0-9]*\) tests\{0,1\} from .* ran\..*/\1/p' "$log")
  p=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log")
  rm -f "$log"
  [ -n "$n" ] || failed=1  # no summary: the program did not finish
  ran=$((ran + ${n:-0})) passed=$((passed + ${p:-0}))
done
if [ "$failed" -ne 0 ] || [ "$passed" -ne "$ran" ]; then
  echo "Windows test run: FAILED ($passed of $ran tests passed)" >&2
  exit 1
fi
echo "Windows test run: all $ran tests passed"
