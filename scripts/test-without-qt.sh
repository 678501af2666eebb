#!/usr/bin/env bash
# Builds and tests what needs no Qt, as on a machine without Qt 6: CMake is told that Qt 6
# cannot be found (CMAKE_DISABLE_FIND_PACKAGE_Qt6), so the window is skipped, and the
# engine, yoriyori-page and their tests are built and run. Fails when the configure step
# does not say that the window is skipped, when anything of the window gets built or
# installed, or when the command line's own files are not installed.
#   JOBS  parallel build and test jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=build-without-qt
jobs="${JOBS:-$(nproc)}"
rm -rf "$build"
configured=$(cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=TRUE)
echo "$configured"
grep -q 'the window is skipped' <<<"$configured" || { echo "without-qt: the configure step did not skip the window"; exit 1; }
cmake --build "$build" -j"$jobs"
for program in yoriyori app_tests; do
  if [ -e "$build/src/app/$program" ] || [ -e "$build/tests/$program" ]; then
    echo "without-qt: $program was built without Qt"
    exit 1
  fi
done
if ldd "$build/src/cli/yoriyori-page" | grep -i qt; then
  echo "without-qt: yoriyori-page links Qt"
  exit 1
fi
staged="$build/staged"
DESTDIR="$staged" cmake --install "$build" --prefix /usr >/dev/null
for file in usr/bin/yoriyori-page usr/share/man/man1/yoriyori-page.1.gz usr/share/man/ja/man1/yoriyori-page.1.gz \
            usr/share/bash-completion/completions/yoriyori-page; do
  [ -f "$staged/$file" ] || { echo "without-qt: $file was not installed"; exit 1; }
done
for file in usr/bin/yoriyori usr/share/yoriyori usr/share/applications usr/share/man/man1/yoriyori.1.gz; do
  [ ! -e "$staged/$file" ] || { echo "without-qt: $file of the window was installed"; exit 1; }
done
ctest --test-dir "$build" --output-on-failure -j"$jobs"
