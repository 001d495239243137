#!/usr/bin/env bash
# Builds the whole suite with AddressSanitizer and UndefinedBehaviorSanitizer (Debug) into
# build-sanitize/ and runs it there; the first report ends the test that made it, so it fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize

# Line tables (-g1) are all a report's stack needs; full debug information in every statically
# linked test would take several GB of disk.
[ -f "$build/build.ninja" ] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DKORVEL_SANITIZE=ON
cmake --build "$build"

# verify_asan_link_order=0: tst_DocumentFile preloads its fault injection into a child, ahead of
# the ASan runtime; the check only refuses that order, it finds no fault.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:verify_asan_link_order=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tools/sanitize-leaks.supp:print_suppressions=0
cd "$build"
# The preview tests and the real drops onto a preview run Chromium (Qt WebEngine) in the
# process, and Chromium frees some of its own objects through a base of another size: they
# run with that one check off. On Xvfb its GPU process also loads and unloads the GL driver,
# whose leaks then name no library that a suppression could match: those tests alone run
# without the leak check.
web='^tst_Preview(Pane|Access|Loading|Runaway|Container|WithoutContainer)$'
web_x11='^(tst_Preview(Loading_xvfb|Window|Window_openbox)|tst_RealDrops)$'
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "$(nproc)" -E "$web|$web_x11"
ASAN_OPTIONS=$ASAN_OPTIONS:new_delete_type_mismatch=0 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -j "$(nproc)" -R "$web"
ASAN_OPTIONS=$ASAN_OPTIONS:new_delete_type_mismatch=0:detect_leaks=0 \
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 -R "$web_x11"
