#!/usr/bin/env bash
# Builds the benchmark and runs it: generated trees of 20,000 and 200,000 files, the
# engine beside a readdir walk, find, fd, tree -H and a grep pipeline, behind a delay as
# of a network share, on a cold disk (as root: an ext4 image on a loop device) and with
# every core busy; about ten minutes. Arguments go to linkpage-bench (--keep [DIR] keeps
# the trees and the image for the next run).
#   JOBS  parallel build jobs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target linkpage-bench linkpage-pump-bench linkpage-window-bench -j"$jobs"
build/bench/linkpage-bench "$@"
