#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang, ASan and UBSan into build-fuzz/ and runs
# each for a while (KORVEL_FUZZ_SECONDS, 20 by default) from its seed corpus; a crash, a
# sanitizer report or a broken property fails. New inputs go to build-fuzz/corpus/, never to
# the committed seeds; a failing input is left in build-fuzz/ as crash-*.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${KORVEL_FUZZ_SECONDS:-20}

[ -f "$build/build.ninja" ] ||
  CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVEL_SANITIZE=ON -DKORVEL_FUZZ=ON
cmake --build "$build" --target fuzzers

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tools/sanitize-leaks.supp:print_suppressions=0
cd "$build"
for seeds in "$root"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  mkdir -p "corpus/$name"
  echo "fuzz_$name: ${seconds} s"
  "fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 "corpus/$name" "$seeds" 2>"fuzz-$name.log" ||
    { tail -60 "fuzz-$name.log"; exit 1; }
  grep -E '^(stat::number_of_executed_units|#[0-9]+ +DONE)' "fuzz-$name.log" || true
done
