#!/usr/bin/env bash
# Installs what is missing, builds, and starts Korvel; a file named on the command line opens.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/tools/setup.sh"
exec "$here/build/korvel" "$@"
