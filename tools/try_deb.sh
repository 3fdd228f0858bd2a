#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package, installs it on this machine with its dependencies, starts the
# installed program under Xvfb (the menu, then --game snap), and removes the package again,
# checking that nothing of it stays behind. Needs root (or sudo), Xvfb and xdotool.
#   tools/try_deb.sh [SCREENSHOT_DIR]     (screenshots of the installed program, if given)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shots=${1:-}
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

"$root/scripts/setup.sh"
echo "== making the package"
(cd "$root/build" && cpack -G DEB -B "$work" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/*.deb)
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends Suggests

if dpkg-query -W lexikatz >/dev/null 2>&1; then
    echo "lexikatz is installed already; remove it first (sudo dpkg -r lexikatz)"; exit 1
fi
echo "== installing"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" \
    || { cat "$work/apt.log"; exit 1; }
dpkg-query -W -f='${Package} ${Version} ${Status}\n' lexikatz
command -v lexikatz | grep -qx /usr/bin/lexikatz
[ -x /usr/libexec/lexikatz/lexikatz ] && [ -s /usr/share/lexikatz/words_d.txt ]

echo "== starting the installed program under Xvfb"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
window() {
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xdotool getwindowgeometry "$w" | grep -q "Geometry: 934x704" && echo "$w"
    done
}
wait_for() { for _ in $(seq 100); do [ -n "$(window "$1")" ] && return 0; sleep 0.2; done; return 1; }
status=0
lexikatz >"$work/menu.log" 2>&1 &
pid=$!
if wait_for Lexikatz; then
    echo "the menu window is shown"
    sleep 5
    [ -n "$shots" ] && mkdir -p "$shots" && import -silent -window "$(window Lexikatz)" "$shots/deb-menu.png"
else
    echo "FAIL: no menu window"; cat "$work/menu.log"; status=1
fi
kill "$pid"; wait "$pid" 2>/dev/null || true
lexikatz --game snap >"$work/snap.log" 2>&1 &
pid=$!
if wait_for "Schnipp Schnapp" && sleep 1 && [ -z "$(window Lexikatz)" ]; then
    echo "--game snap: Snap's window, the menu hidden"
    [ -n "$shots" ] && import -silent -window root "$shots/deb-snap.png"
else
    echo "FAIL: --game snap"; cat "$work/snap.log"; status=1
fi
kill "$pid"; wait "$pid" 2>/dev/null || true

echo "== removing"
$sudo dpkg -r lexikatz >"$work/remove.log" || { cat "$work/remove.log"; exit 1; }
if dpkg-query -W -f='${Status}' lexikatz 2>/dev/null | grep -q installed; then
    echo "FAIL: still installed"; status=1
fi
for f in /usr/bin/lexikatz /usr/bin/lexikatz-make-word-list /usr/libexec/lexikatz /usr/share/lexikatz \
         /usr/share/applications/org.lexikatz.Lexikatz.desktop /usr/share/metainfo/org.lexikatz.Lexikatz.metainfo.xml \
         /usr/share/icons/hicolor/scalable/apps/org.lexikatz.Lexikatz.svg /usr/share/doc/lexikatz; do
    if [ -e "$f" ]; then echo "FAIL: left behind: $f"; status=1; fi
done
[ $status -eq 0 ] && echo "the package installed, started and went away cleanly"
exit $status
