#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs each for a
# given time on its seed corpus, stopping at the first failing input.
#   tests/fuzz/run.sh [SECONDS [TARGET...]]     default: 60 seconds, every target
# New inputs go to build-fuzz/corpus/TARGET, failing ones to build-fuzz/artifacts/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
seconds=${1:-60}
shift || true
build=${TESLIVO_FUZZ_BUILD:-$root/build-fuzz}

# clang and its libFuzzer runtime, from the distribution's packages.
fuzzer_runtime() { clang++ -print-file-name=libclang_rt.fuzzer-x86_64.a 2>/dev/null; }
if ! command -v clang++ >/dev/null || [[ ! -f $(fuzzer_runtime) ]]; then
  sudo=""; [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang
  major=$(clang++ -dumpversion | cut -d. -f1)
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "libclang-rt-$major-dev"
fi

# The code tables come from the normal build's content when there is one.
content=()
[[ -f $root/build/content/data.db ]] && content=(-DTESLIVO_CONTENT_FROM="$root/build/content")
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESLIVO_FUZZ=ON -DTESLIVO_BENCH=OFF "${content[@]}" >/dev/null
cmake --build "$build" --target teslivo_fuzz -j"$(nproc)" >"$build/fuzz-build.log" 2>&1 ||
  { tail -50 "$build/fuzz-build.log"; exit 1; }

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in "$root"/tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp
mkdir -p "$build/artifacts" "$build/logs"
passed=0
failed=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  log=$build/logs/$target.log
  mkdir -p "$corpus"
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" \
      "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "$target: ${runs:-?} runs in ${seconds} s, no failure"
    passed=$((passed + 1))
  else
    echo "$target: FAILED (log: $log)"
    grep -E 'fuzz check failed|ERROR:|runtime error|Test unit written' "$log" | head -20 || tail -30 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
