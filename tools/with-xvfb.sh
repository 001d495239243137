#!/usr/bin/env bash
# with-xvfb.sh COMMAND [ARG...]: runs COMMAND on an Xvfb server of its own. The server picks
# a free display itself (-displayfd), so any number of these can start at once.
set -euo pipefail
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
read -r -t 10 -u "$displayfd" number || { echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$number "$@"
