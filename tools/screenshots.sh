#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program under Xvfb: the main menu and each of the
# seven games in play, started with --game and played as a child would, with xdotool.
#   tools/screenshots.sh [OUTPUT_DIR]          (default docs/screenshots)
#   LEXIKATZ=/usr/bin/lexikatz tools/screenshots.sh    another program than build/program/lexikatz
#   SCALE=2 tools/screenshots.sh /tmp/shots2x           the screens at 200 % (QT_SCALE_FACTOR)
# Needs Xvfb, xdotool and ImageMagick (import).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
program="${LEXIKATZ:-$root/build/program/lexikatz}"
scale="${SCALE:-1}"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (apt install xvfb xdotool imagemagick)"; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build it first (./run.sh or cmake --build build)"; exit 1; }
mkdir -p "$out"
work=$(mktemp -d)
# Settings of its own: the screenshots show the program as it starts the first time.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 $((1600 * scale))x$((1000 * scale))x24 -nolisten tcp -noreset >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
export QT_SCALE_FACTOR="$scale"
# No window manager: one that decorates the windows may move a window while it is captured.

px() { echo $(($1 * scale)); }      # a distance on the screens at scale 1, in the screen's pixels
screen_size="$(px 934)x$(px 704)"    # every screen's client area

# The visible windows of the running program: "screen" ones are the menu and the games, the
# others its dialogs.
windows() {
    local want=$1
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        local g
        g=$(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Geometry: //p')
        [ -n "$g" ] || continue
        if [ "$want" = screen ] && [ "$g" = "$screen_size" ]; then echo "$w"; fi
        if [ "$want" = dialog ] && [ "$g" != "$screen_size" ] && [ "$g" != 1x1 ]; then echo "$w"; fi
    done
}
wait_window() {   # wait_window screen|dialog [title]: the first such window within 20 s
    for _ in $(seq 100); do
        for w in $(windows "$1"); do
            if [ -z "${2:-}" ] || [ "$(xdotool getwindowname "$w")" = "$2" ]; then echo "$w"; return 0; fi
        done
        sleep 0.2
    done
    return 1
}
wait_gone() { for _ in $(seq 50); do xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1" || return 0; sleep 0.2; done; }
focus() { xdotool windowfocus --sync "$1"; }
# The screen as a child sees it: its window's area of the whole screen (-screen), with a dialog
# that stands in front of it.
shoot() {
    for _ in 1 2 3; do   # a busy X server may refuse a large image once
        import -silent -screen -window "$1" "$out/$2.png" 2>/dev/null && { echo "  $out/$2.png"; return; }
        sleep 1
    done
    echo "  FAILED: $2"
}
start() {
    "$program" "$@" >"$work/log" 2>&1 &
    pid=$!
    pids+=($pid)
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }

# Players and a topic for the four topic games: two players by the keyboard (with their keys in
# Snap), then "der Zoo (1)" double-clicked in the topic chooser.
players_and_zoo() {
    local d
    if d=$(wait_window dialog); then
        focus "$d"
        xdotool type --delay 60 "Anna"; xdotool key Tab
        [ "$1" = snap ] && { xdotool type a; xdotool key Tab; }
        xdotool type --delay 60 "Ben"; xdotool key Tab
        [ "$1" = snap ] && { xdotool type l; xdotool key Tab; }
        xdotool key Return
        wait_gone "$d"
    else
        echo "  (no player set-up came up)"
    fi
    if d=$(wait_window dialog Themen); then
        sleep 0.5
        xdotool mousemove --window "$d" "$(px 725)" "$(px 208)" click --repeat 2 --delay 80 1
        wait_gone "$d"
    else
        echo "  (no topic chooser came up)"
    fi
}

echo "Screenshots into $out"
start
if w=$(wait_window screen); then
    sleep 5   # the cover has wiped away
    shoot "$w" menu
else
    echo "  FAILED: no menu"; cat "$work/log"
fi
stop

# game id, file name, whether it is a topic game, seconds of play before the shot, then keys to
# type or clicks (x,y in the window at scale 1), one a second
games=(
    "snap snap topic 4.5"
    "memory memory topic 1 76,56 229,56"
    "ticktacktoe ticktacktoe topic 2"
    "guess guess topic 3"
    "millionaire millionaire alltopic 2"
    "hangman hangman alltopic 1 e n a r"
    "jigsaw jigsaw alltopic 6"
)
for entry in "${games[@]}"; do
    read -r id name kind seconds keys <<<"$entry"
    start --game "$id"
    if ! w=$(wait_window screen); then
        echo "  FAILED: $id did not open"; cat "$work/log"; stop; continue
    fi
    sleep 1
    [ "$kind" = topic ] && players_and_zoo "$id"
    focus "$w"
    xdotool key Return   # Beginnen
    sleep 1
    for k in $keys; do
        if [[ $k == *,* ]]; then
            xdotool mousemove --window "$w" "$(px "${k%,*}")" "$(px "${k#*,}")" click 1
        else
            xdotool key "$k"
        fi
        sleep 1.2
    done
    sleep "$seconds"
    shoot "$w" "$name"
    stop
done

# The parents' window: Anna and Ben take turns in Rate mal !, some answers right, some wrong;
# then the program starts again and "Fortschritt" on the menu shows what it kept.
start --game guess
if w=$(wait_window screen); then
    sleep 1
    players_and_zoo guess
    focus "$w"
    xdotool key Return   # Beginnen
    sleep 1.5
    # They guess from the word list, so some answers are right and some wrong.
    for noun in Löwe Tiger Affe Zebra Bär Giraffe Krokodil Elefant Schlange Tiger Löwe Bär Affe Elefant Zebra \
                Schlange Giraffe Krokodil; do
        xdotool type --delay 60 "$noun"; xdotool key Return
        sleep 2.5
        xdotool key Return   # Weiter
        sleep 1
    done
else
    echo "  FAILED: guess did not open"; cat "$work/log"
fi
stop
start
if w=$(wait_window screen); then
    sleep 5
    focus "$w"
    xdotool mousemove --window "$w" "$(px 505)" "$(px 605)" click 1   # Fortschritt
    if d=$(wait_window dialog Fortschritt); then
        sleep 1
        shoot "$d" progress
    else
        echo "  FAILED: no progress window"
    fi
fi
stop
