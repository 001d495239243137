#!/usr/bin/env bash
# with-xvfb.sh [--window-manager] COMMAND [ARG...]: runs COMMAND on an Xvfb server of its own.
# The server picks a free display itself (-displayfd), so any number of these can start at
# once. With --window-manager, openbox manages the server's windows (frames, placement,
# focus) before COMMAND starts, and COMMAND finds KORVEL_WINDOW_MANAGER=openbox in its
# environment.
set -euo pipefail
manager=
if [ "${1:-}" = --window-manager ]; then
  manager=openbox
  shift
fi
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
ready=
stop() {
  [ -z "${wm:-}" ] || { kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null || true; }
  kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true
  [ -z "$ready" ] || rm -rf "$ready"
}
trap stop EXIT
read -r -t 10 -u "$displayfd" number || { echo "with-xvfb.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number
if [ -n "$manager" ]; then
  # openbox runs its start-up command once it manages the screen.
  ready=$(mktemp -d)
  openbox --sm-disable --startup "touch $ready/started" >/dev/null 2>&1 &
  wm=$!
  for _ in $(seq 200); do
    [ -e "$ready/started" ] && break
    kill -0 "$wm" 2>/dev/null || { echo "with-xvfb.sh: openbox stopped" >&2; exit 1; }
    sleep 0.05
  done
  [ -e "$ready/started" ] || { echo "with-xvfb.sh: openbox did not start" >&2; exit 1; }
  export KORVEL_WINDOW_MANAGER=$manager
fi
"$@"
