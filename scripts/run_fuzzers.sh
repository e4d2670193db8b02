#!/usr/bin/env bash
# Runs every fuzz program built in the given build folder for a bounded time each. Each run's
# output goes to a log beside it; a failing run prints its log.
set -euo pipefail
build=${1:?build folder}
seconds=${FUZZ_SECONDS:-30}
found=0
for fuzzer in "$build"/tests/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  found=1
  name=$(basename "$fuzzer")
  corpus=$(mktemp -d)
  log="$build/$name.log"
  if "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "$corpus" >"$log" 2>&1; then
    echo "fuzzed $name for ${seconds}s: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1)"
  else
    cat "$log"
    echo "fuzz target $name failed"
    exit 1
  fi
  rm -rf "$corpus"
done
[ "$found" -eq 1 ] || echo "no fuzz programs built"
