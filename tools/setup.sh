#!/usr/bin/env bash
# Installs the Debian packages Korvel needs when they are missing, then configures build/
# (once). Sourced by run.sh and test.sh, which build what each needs. KORVEL_WERROR=ON in the
# environment (as CI sets it) turns compiler warnings into errors.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(g++ cmake ninja-build qt6-base-dev qt6-webengine-dev libgl-dev libxkbcommon-dev
          libx11-dev default-jdk-headless poppler-utils librsvg2-bin
          desktop-file-utils appstream file libservlet-api-java libjsp-api-java libtomcat9-java
          qt6-base-private-dev xvfb xdotool x11-xkb-utils x11-utils openbox acl clang libclang-rt-14-dev)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
  else
    echo "Korvel needs some Debian packages first. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
fi

if [ ! -f "$root/build/build.ninja" ] || [ -n "${KORVEL_WERROR:-}" ]; then
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVEL_WERROR="${KORVEL_WERROR:-OFF}"
fi
