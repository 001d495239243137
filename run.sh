#!/usr/bin/env bash
# Installs what is missing, builds the editor, and starts it; a file named on the command line
# opens.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tools/setup.sh"
# Only the program and its preview module; the tests and benchmarks are test.sh's. Nothing is
# said when they are up to date: every build first re-checks the icons' folder, and that line
# and ninja's "no work" line are dropped.
cmake --build "$here/build" --target korvel korvel_preview |
  sed -e '/^\[0\/[0-9]*\] Re-checking globbed directories\.\.\.$/d' -e '/^ninja: no work to do\.$/d'
exec "$here/build/korvel" "$@"
