#!/usr/bin/env bash
# Sets everything up and runs every test: once in the normal build, once in a
# build with AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target for 20 seconds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" "$root/build"
(cd "$root/build" && ctest --output-on-failure -j"$jobs")

# The sanitizer build reuses the content the normal build made, so the
# dictionary is built once.
"$root/scripts/setup.sh" "$root/build-asan" -DTESLIVO_SANITIZE=ON -DTESLIVO_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DTESLIVO_CONTENT_FROM="$root/build/content"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside third-party libraries only; a leak of ours still fails.
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
(cd "$root/build-asan" && ctest --output-on-failure -j"$jobs")

# Every fuzz target for a short run, so a regression shows; tests/fuzz/run.sh
# with a longer time searches further.
"$root/tests/fuzz/run.sh" 20
