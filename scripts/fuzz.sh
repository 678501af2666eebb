#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 30 by default) from its committed seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
YORIYORI_FUZZ_PACKAGES=1 scripts/install-deps.sh
seconds="${FUZZ_SECONDS:-30}"
flags="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B build-fuzz -G Ninja -DYORIYORI_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz
for target in TextTitleFuzz SplitFuzz PageLineFuzz; do
  seeds="fuzz/corpus/$target"
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "== $target: $seconds s"
  # New inputs go to the work corpus; the committed seeds stay as they are.
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    "$work" "$seeds" 2>&1 | grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' || true
  # libFuzzer leaves crash-* files in the current folder when it finds a fault.
  if ls crash-* leak-* timeout-* >/dev/null 2>&1; then
    echo "$target found a fault:"; ls crash-* leak-* timeout-* 2>/dev/null
    exit 1
  fi
done
echo "fuzzing: 3 targets passed"
