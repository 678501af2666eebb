#!/usr/bin/env bash
# Opens the link pages of a fixture tree (Japanese UTF-8 and Shift_JIS names, names with
# "# % & ? ;" and spaces, titles with markup), written by yoriyori-page in the Japanese
# UTF-8 locale, in headless Chromium and Firefox ESR, and checks the text each shows and
# that every link opens its file. Builds yoriyori-page into build/ (or reuses it), leaves
# a screenshot per browser in build/browser-check/ and ends with
# "browser: N passed, M failed".
#   JOBS  parallel build jobs (default: 6)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh chromium firefox-esr python3 locales
scripts/japanese-locale.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target yoriyori-page -j"${JOBS:-6}"
exec /usr/bin/python3 tests/browser/browser_check.py build/src/cli/yoriyori-page build/browser-check
