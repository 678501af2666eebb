#!/usr/bin/env bash
# Starts the window on a virtual display with a D-Bus session of its own, reads its
# accessibility tree and the About dialog's through AT-SPI, under the Japanese and an
# English locale, and fails on a control without a name (tests/accessibility/). Builds
# yoriyori into build/ (or reuses it) and ends with "accessibility: N passed, M failed".
#   JOBS  parallel build jobs (default: 6)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh at-spi2-core python3-pyatspi python3-gi dbus locales
scripts/japanese-locale.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target yoriyori -j"${JOBS:-6}"
# The session bus starts the AT-SPI bus when the window or the check first asks for it.
exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- \
  /usr/bin/python3 tests/accessibility/accessibility_check.py build/src/app/yoriyori ja_JP.UTF-8 C.UTF-8
