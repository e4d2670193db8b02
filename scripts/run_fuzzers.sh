#!/usr/bin/env bash
# Runs every fuzz program built in the given build folder for a bounded time each.
set -euo pipefail
build=${1:?build folder}
seconds=${FUZZ_SECONDS:-30}
found=0
for fuzzer in "$build"/tests/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  found=1
  corpus=$(mktemp -d)
  echo "fuzzing $(basename "$fuzzer") for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "$corpus"
  rm -rf "$corpus"
done
[ "$found" -eq 1 ] || echo "no fuzz programs built"
