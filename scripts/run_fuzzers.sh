#!/usr/bin/env bash
# Runs every fuzz program built in the given build folder for a bounded time, all at once (each is
# single-threaded). Each run's output goes to a log beside it; a failing run prints its log.
set -euo pipefail
build=${1:?build folder}
seconds=${FUZZ_SECONDS:-30}
names=()
for fuzzer in "$build"/tests/fuzz/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="$build/$name.corpus"
  rm -rf "$corpus" && mkdir -p "$corpus"
  "$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 "$corpus" >"$build/$name.log" 2>&1 &
  names+=("$name:$!")
done
if [ "${#names[@]}" -eq 0 ]; then
  echo "no fuzz programs built"
  exit 0
fi
failed=0
for entry in "${names[@]}"; do
  name=${entry%%:*}
  log="$build/$name.log"
  if wait "${entry##*:}"; then
    echo "fuzzed $name for ${seconds}s: $(grep -o 'Done [0-9]* runs' "$log" | tail -n 1)"
    rm -rf "$build/$name.corpus"
  else
    cat "$log"
    echo "fuzz target $name failed"
    failed=1
  fi
done
exit "$failed"
