#!/usr/bin/env bash
# Cross-builds the whole tool for 64-bit Windows with mingw-w64 against the project's static
# Qt (built once and cached by build-qt-windows.sh), runs every test under Wine in the
# Japanese locale (code page 932), the window's tests on a virtual display with Qt's Windows
# platform plugin, and leaves the downloadable programs with their licence notices in
# build-windows/dist/ with a zip of them and its SHA-256 sum. Everything it makes, the Wine
# prefix included, stays in build-windows/.
#   JOBS  parallel build and test jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix wine wine64 googletest locales python3

# Wine takes its code page from the Unix locale, which must exist for it.
scripts/japanese-locale.sh

build="$PWD/build-windows"
toolchain="$PWD/cmake/mingw-w64-x86_64.cmake"
jobs="${JOBS:-$(nproc)}"
qt="$(YORIYORI_QT_JOBS="$jobs" scripts/build-qt-windows.sh)"
# The unpacked source that Qt was built from, in the folder with its Debian source package:
# the zip's licence notices are made from it.
qt_source=("$(scripts/build-qt-windows.sh --source)"/qt6-base-*/)

# GoogleTest for Windows, from Debian's source, built once per build folder.
gtest="$build/googletest"
if [ ! -f "$gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/googletest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF >/dev/null
  cmake --build "$build/googletest-build" -j"$jobs" >/dev/null
  cmake --install "$build/googletest-build" >/dev/null
fi

# Qt's own toolchain file finds the Windows Qt and its host tools, then chains to ours; the
# chained file is always named, as the cached Qt records the path of the one it was built with.
# GoogleTest is found only through Qt's additional prefixes under that toolchain.
cmake -S . -B "$build/tool" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$gtest" -DYORIYORI_GUI=ON -DYORIYORI_QT_SOURCE="${qt_source[0]%/}"
cmake --build "$build/tool" -j"$jobs"
cmake --build "$build/tool" --target dist
rm -rf "$build/dist" "$build"/yoriyori-*.zip "$build"/yoriyori-*.zip.sha256
cp -r "$build/tool/dist" "$build/dist"
cp "$build"/tool/yoriyori-*.zip "$build"/tool/yoriyori-*.zip.sha256 "$build/"

# One Wine prefix, one wineserver and one virtual display for the whole run: a wineserver
# per test would cost seconds each.
export WINEPREFIX="$build/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
mkdir -p "$WINEPREFIX"
display_file="$(mktemp)"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$display_file")"
rm -f "$display_file"
wineserver --persistent
trap 'wineserver --kill; kill "$xvfb"' EXIT
# Starts the prefix's background services now, away from the test runner's pipes: a
# service started by a test would hold its output open until the wineserver ends.
wineboot --init >/dev/null 2>&1 </dev/null
# Under load Wine now and then fails to start a test program at all: it ends at once, with
# no output. Only a test that failed so is run once more, and each rerun is named; any
# other failure stands.
status=0
ctest --test-dir "$build/tool" --output-on-failure -j"$jobs" --output-junit "$build/tests.xml" || status=$?
[ "$status" -eq 0 ] && exit 0
# The count of tests and of failures with output, then each silent failure's name and its
# anchored CTest pattern.
mapfile -t silent < <(python3 - "$build/tests.xml" <<'EOF'
import re, sys, xml.etree.ElementTree as ET
tests = list(ET.parse(sys.argv[1]).getroot().iter("testcase"))
failed = [t for t in tests if t.get("status") == "fail"]
silent = [t.get("name") for t in failed if not (t.findtext("system-out") or "").strip()]
print(len(tests), len(failed) - len(silent))
for name in silent:
    print(name + "\t^" + re.sub(r"([][.*+?^$|()\\])", r"\\\1", name) + "$")
EOF
)
read -r total failed <<<"${silent[0]}"
for test in "${silent[@]:1}"; do
  echo "Rerun, as it ended with no output at all: ${test%%$'\t'*}"
  ctest --test-dir "$build/tool" --output-on-failure -R "${test#*$'\t'}" || failed=$((failed + 1))
done
# The whole run's count in CTest's own words, after the reruns' counts.
echo "$(((total - failed) * 100 / total))% tests passed, $failed tests failed out of $total"
[ "$failed" -eq 0 ]
