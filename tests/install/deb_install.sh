#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package that deb_package made on this machine, starts the installed program the
# way its menu entry and each of its desktop actions do (under Xvfb), then removes it and checks
# that nothing is left for a purge. It changes the machine, so it runs only as root on CI (CI set)
# or when LEXI_TEST_SYSTEM_INSTALL=1 asks for it, and never while lexikatz is installed already.
#   deb_install.sh DEB
set -u
deb=$1
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
[ -n "${CI:-}" ] || [ "${LEXI_TEST_SYSTEM_INSTALL:-}" = 1 ] \
    || { echo "installs on this machine: only on CI or with LEXI_TEST_SYSTEM_INSTALL=1, skipped"; exit 77; }
for tool in apt-get Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -f "$deb" ] || { echo "no package at $deb (deb_package makes it)"; exit 1; }
if dpkg-query -W -f='${Status}' lexikatz 2>/dev/null | grep -q -v not-installed; then
    echo "lexikatz is on this machine already: skipped"; exit 77
fi
work=$(mktemp -d)
failed=0
fail() { echo "FAIL: $*"; failed=1; }
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    dpkg-query -W lexikatz >/dev/null 2>&1 && apt-get purge -y -q lexikatz >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
# The program's settings go to the test's own folder.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

if ! apt-get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"; echo "FAIL: apt-get install"; exit 1
fi
echo "installed: $(dpkg-query -W -f='${Package} ${Version}' lexikatz)"
dpkg -L lexikatz | sort >"$work/files"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
unset QT_QPA_PLATFORM
shown() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }

# The menu entry's command, then each action's, exactly as the desktop file has them; each must
# show its window (the window titles in UTF-8: a dot for each byte of a letter that is no ASCII).
desktop=/usr/share/applications/org.lexikatz.Lexikatz.desktop
declare -A title=([main]='^Lexikatz$' [snap]='^Schnipp Schnapp$' [memory]='^Ged..chtnisspiel$'
                  [ticktacktoe]='^Ticktacktoe$' [guess]='^Rate mal !$' [millionaire]='^Million..r$'
                  [hangman]='^Galgen$' [jigsaw]='^Puzzlespiel$')
section=main
while IFS= read -r line; do
    case "$line" in
        "[Desktop Entry]") section=main ;;
        "[Desktop Action "*) section=${line#\[Desktop Action }; section=${section%]} ;;
        Exec=*)
            cmd=${line#Exec=}
            want=${title[$section]:-}
            [ -n "$want" ] || { fail "no window title known for the action $section"; continue; }
            sh -c "exec $cmd" >"$work/run.log" 2>&1 &
            pid=$!; pids+=($pid)
            ok=0
            for _ in $(seq 100); do [ -n "$(shown "$want")" ] && { ok=1; break; }; sleep 0.2; done
            if [ $ok -eq 1 ]; then echo "$cmd: its window is shown"
            else fail "$cmd: no window $want"; cat "$work/run.log"; fi
            kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
            ;;
    esac
done <"$desktop"

# Removing leaves nothing that a purge would still have to take away.
apt-get remove -y -q lexikatz >"$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove"; }
status=$(dpkg-query -W -f='${Status}' lexikatz 2>/dev/null)
case "$status" in
    "" | *not-installed) echo "removed: nothing left for a purge" ;;
    *) fail "after apt remove the package is still \"$status\"" ;;
esac
left=$(while read -r f; do [ -f "$f" ] && echo "$f"; done <"$work/files")
[ -z "$left" ] || fail "left behind: $(head -5 <<<"$left")"
for d in /usr/libexec/lexikatz /usr/share/lexikatz /usr/share/doc/lexikatz; do
    [ ! -e "$d" ] || fail "left behind: $d"
done
apt-get purge -y -q lexikatz >/dev/null 2>&1
exit $failed
