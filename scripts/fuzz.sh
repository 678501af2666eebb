#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (FUZZ_SECONDS, 30 by default) from its committed seed corpus. A target fails when
# libFuzzer reports a fault or leaves any fault file (crash, leak, timeout, oom,
# slow-unit); the last line counts the targets that passed and failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-14 libclang-rt-14-dev
seconds="${FUZZ_SECONDS:-30}"
flags="-g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B build-fuzz -G Ninja -DYORIYORI_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build build-fuzz
passed=0
failed=0
# Every target has its seed folder, so the folders name the targets to run.
for seeds in fuzz/corpus/*/; do
  seeds="${seeds%/}"
  target="$(basename "$seeds")"
  work="build-fuzz/corpus/$target"
  # Each run's fault files go to a folder of their own, emptied first, so that
  # every file there belongs to this run.
  faults="build-fuzz/faults/$target"
  rm -rf "$faults"
  mkdir -p "$work" "$faults"
  echo "== $target: $seconds s"
  # New inputs go to the work corpus; the committed seeds stay as they are.
  set +e
  build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$faults/" "$work" "$seeds" >"$faults.log" 2>&1
  status=$?
  set -e
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' "$faults.log" || true
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$faults")" ]; then
    echo "$target FAILED (libFuzzer exit status $status); fault files:"
    ls "$faults"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
done
echo "fuzzing: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
