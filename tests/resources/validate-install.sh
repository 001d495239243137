#!/usr/bin/env bash
# validate-install.sh BUILD PREFIX: cmake --install BUILD into PREFIX, then check the launcher
# entry, the AppStream file and the icons with the desktop's own validators.
set -euo pipefail
build=$1 prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
test -x "$prefix/bin/korvel"
desktop-file-validate "$share/applications/korvel.desktop"
appstreamcli validate --no-net --pedantic "$share/metainfo/org.korvel.Korvel.metainfo.xml"
grep -qx 'Exec=korvel %F' "$share/applications/korvel.desktop"
for size in 16 24 32 48; do
  file "$share/icons/hicolor/${size}x${size}/apps/korvel.png" | grep -q "PNG image data, $size x $size"
done
test -s "$share/icons/hicolor/scalable/apps/korvel.svg"
# The JSP preview's container launcher sits in the program's library folder.
ls "$prefix"/lib*/korvel/korvel-container.jar >/dev/null
# The installed program answers --version without a display.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/korvel" --version | grep -qx 'Korvel [0-9]*\.[0-9]*'
echo "installed files are valid"
