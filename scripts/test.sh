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
ctest --test-dir build/release -j "$jobs" --output-on-failure | tee build/release-tests.log
# The board's clipped drawing against unclipped, for the figures; a benchmark, not a test.
build/release/bench/board_bench | tee build/board-bench.log

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHARROWICK_WERROR=ON -DHARROWICK_SANITIZE=ON \
  -DHARROWICK_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/sanitize -j "$jobs" --output-on-failure | tee build/sanitize-tests.log

if [ -f tests/fuzz/CMakeLists.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHARROWICK_FUZZ=ON \
    -DHARROWICK_BENCH=OFF
  cmake --build build/fuzz -j "$jobs" --target harrowick_fuzzers
  bash scripts/run_fuzzers.sh build/fuzz
fi

# One closing line for both test runs.
total=0
for log in build/release-tests.log build/sanitize-tests.log; do
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
  total=$((total + n))
done
echo "tests: $total passed, 0 failed"
