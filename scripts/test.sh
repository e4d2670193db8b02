#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: once normally, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, then each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHARROWICK_WERROR=ON
cmake --build build/release -j "$jobs"
# A failing pass does not stop the script: the closing line counts it, and the exit code tells.
status=0
# The whole game played in a window is paced to 60 frames a second, several minutes: it runs beside
# the sanitizer build and tests rather than after them. The sanitizer pass plays the same script headless.
window_run='^WholeGameWindow\.'
ctest --test-dir build/release -j "$jobs" -E "$window_run" --output-on-failure | tee build/release-tests.log || status=1
ctest --test-dir build/release -R "$window_run" --output-on-failure >build/window-run-tests.log 2>&1 &
window_pid=$!
# The board's clipped drawing against unclipped, for the figures; a benchmark, not a test.
build/release/bench/board_bench | tee build/board-bench.log

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHARROWICK_WERROR=ON -DHARROWICK_SANITIZE=ON \
  -DHARROWICK_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize -j "$jobs" -E "$window_run" --output-on-failure | tee build/sanitize-tests.log || status=1

if [ -f tests/fuzz/CMakeLists.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHARROWICK_FUZZ=ON \
    -DHARROWICK_BENCH=OFF
  cmake --build build/fuzz -j "$jobs" --target harrowick_fuzzers
  bash scripts/run_fuzzers.sh build/fuzz
fi

wait "$window_pid" || status=1
cat build/window-run-tests.log

# Each pass's own counts as ctest gave them, then one closing line over the tests themselves: a
# test passed when it passed in every pass, and failed when it failed in any.
total=0
window_total=0
failed_names=""
for pass in release window-run sanitize; do
  log=build/$pass-tests.log
  summary=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$summary" ]; then
    echo "$pass: ctest printed no summary"
    status=1
    continue
  fi
  n_failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
  n_total=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2/' <<<"$summary")
  echo "$pass pass: $((n_total - n_failed)) passed, $n_failed failed"
  # The window run is the one test the other two passes leave out.
  if [ "$pass" = window-run ]; then window_total=$n_total; elif [ "$n_total" -gt "$total" ]; then total=$n_total; fi
  failed_names+=$(sed -n -E 's/^[[:space:]]*[0-9]+ - (.*) \([A-Za-z ]+\)$/\1/p' "$log")$'\n'
done
total=$((total + window_total))
failed=$(printf '%s' "$failed_names" | sort -u | grep -c . || true)
echo "tests: $((total - failed)) passed, $failed failed"
exit "$status"
