#!/usr/bin/env bash
# Builds the tool, installs it under build/install (so that F1 finds the help-file
# setting's Yoriyori.hlp) and starts it in build/run, the folder where it writes the
# page and where Help finds yoriyori.hlp. Without a display it starts on a virtual one
# and writes a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX="$PWD/build/install" >/dev/null
cmake --build build --target yoriyori yoriyori-page yoriyori_compressed_docs yoriyori_run_folder
cmake --install build >/dev/null
cd build/run
program="$PWD/../install/bin/yoriyori"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi
shot="$PWD/yoriyori-screenshot.png"
echo "No display: starting the window on a virtual display (xvfb-run) and saving a screenshot."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '"$1" & pid=$!; sleep 3; import -window root "$2"; kill "$pid"' _ "$program" "$shot"
echo "Screenshot: $shot"
