#!/usr/bin/env bash
# Cross-builds platform, engine and their tests for 64-bit Windows with mingw-w64 and
# runs the tests under Wine, in the Japanese locale (code page 932). Everything it makes,
# the Wine prefix included, stays in build-windows/.
set -euo pipefail
cd "$(dirname "$0")/.."
YORIYORI_WINDOWS_PACKAGES=1 scripts/install-deps.sh

# Wine takes its code page from the Unix locale, which must exist for it.
if ! locale -a 2>/dev/null | grep -qix 'ja_JP.utf8'; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  $sudo locale-gen ja_JP.UTF-8
fi

build="$PWD/build-windows"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
jobs="${JOBS:-$(nproc)}"

# GoogleTest for Windows, from Debian's source, built once per build folder.
gtest="$build/googletest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$build/googletest-build" -j"$jobs" >/dev/null
  cmake --install "$build/googletest-build" >/dev/null
fi

cmake -S . -B "$build/tool" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGTest_DIR="$gtest/lib/cmake/GTest" -DYORIYORI_GUI=OFF
cmake --build "$build/tool" -j"$jobs"

# One Wine prefix and one wineserver for the whole run: a wineserver per test would cost
# seconds each.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
unset DISPLAY
mkdir -p "$WINEPREFIX"
wineserver --persistent
trap 'wineserver --kill' EXIT
# Starts the prefix's background services now, away from the test runner's pipes: a
# service started by a test would hold its output open until the wineserver ends.
wineboot --init >/dev/null 2>&1 </dev/null
ctest --test-dir "$build/tool" --output-on-failure -j"$jobs"
