#!/usr/bin/env bash
# run-script.sh SOURCE BUILD: ./run.sh of SOURCE, which builds SOURCE/build, says nothing but
# what the program says when the editor is up to date, and leaves the rest of the build alone.
set -euo pipefail
source=$1 build=$2
if [ "$build" != "$source/build" ]; then
  echo "run.sh builds $source/build, not $build: skipped"
  exit 77
fi
# As a user runs it: CI's KORVEL_WERROR would make setup.sh configure again, and say so.
run() { env -u KORVEL_WERROR "$source/run.sh" --version 2>&1; }

expected=$("$build/korvel" --version)
output=$(run)
if [ "$output" != "$expected" ]; then
  printf 'run.sh with nothing to rebuild printed:\n%s\ninstead of only:\n%s\n' "$output" "$expected"
  exit 1
fi

# A benchmark that is out of date stays so: the editor does not need it.
benchmark=$build/bench/bench_floor
rm -f "$benchmark"
trap 'cmake --build "$build" --target bench_floor >/dev/null' EXIT
output=$(run)
if [ -e "$benchmark" ]; then
  echo "run.sh built bench_floor, which the editor does not need"
  exit 1
fi
[ "$output" = "$expected" ] || { printf 'run.sh printed:\n%s\n' "$output"; exit 1; }
echo "run.sh builds only the editor, quietly"
