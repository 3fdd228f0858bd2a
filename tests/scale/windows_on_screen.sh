#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program on a virtual screen under a real window manager (openbox) and checks where
# its windows stand, frame included, as the player sees them:
#   game    every game started with --game (the desktop actions) stands with its whole frame,
#           title bar too, inside the screen;
#   unmax   a game opened maximised from a maximised menu, un-maximised, stands inside;
#   f11     the maximised menu, F11 then Escape, is maximised again (four times), and is still
#           remembered so when the program ends.
# usage: windows_on_screen.sh PROGRAM DISPLAY WIDTHxHEIGHT [SCALE] [CHECKS...]
#   DISPLAY "auto" takes the first free display number.
# Prints one line for each window measured (frame x, y, width, height) and ends with status 1
# when one of them is wrong; status 77 when Xvfb or openbox is missing.
program="$1"; display="$2"; size="$3"; scale="${4:-1}"
shift 4 2>/dev/null || shift $#
checks="${*:-game unmax f11}"
for tool in Xvfb openbox xdotool xwininfo xprop wmctrl; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
width="${size%x*}"; height="${size#*x}"
work=$(mktemp -d)
failed=0
xvfb=""; wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if [ "$display" = auto ]; then # the first free display
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=":$(cat "$work/display")"
else
    Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
fi
export DISPLAY="$display"
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
HOME="$work/wm" openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done

export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
run=""
start() { # a fresh home for each run, with `settings` (lines of the settings file) when given
    rm -rf "$work/home"; mkdir -p "$work/home/.config/Lexikatz" "$work/home/run"; chmod 700 "$work/home/run"
    [ -n "$settings" ] && printf '%s\n' "$settings" > "$work/home/.config/Lexikatz/Lexikatz.conf"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_RUNTIME_DIR="$work/home/run" "$program" "$@" >/dev/null 2>&1 &
    run=$!
}
stop() { kill "$run" 2>/dev/null; wait "$run" 2>/dev/null; run=""; }
# The program's largest visible window (a game, not the dialog over it), once it has stood
# still for a moment.
window() {
    for _ in $(seq 100); do
        [ -n "$(xdotool search --onlyvisible --pid "$run" 2>/dev/null)" ] && break
        sleep 0.1
    done
    sleep 1.5
    local id best="" most=0 w h
    for id in $(xdotool search --onlyvisible --pid "$run" 2>/dev/null); do
        read -r w h <<<"$(xwininfo -id "$id" | awk '/^ *Width/{w=$2} /^ *Height/{h=$2} END{print w, h}')"
        if [ $((w * h)) -gt "$most" ]; then most=$((w * h)); best=$id; fi
    done
    echo "$best"
}
# Frame geometry "x y w h" of window $1: its client area and the window manager's frame extents.
frame() {
    local x y w h l r t b
    read -r x y w h <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /^ *Width/{w=$2} /^ *Height/{h=$2} END{print x, y, w, h}')"
    for _ in $(seq 20); do
        xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '=' && break
        sleep 0.1
    done
    read -r l r t b <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | grep '=' | sed 's/.*= //; s/,//g')"
    echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
inside() { # label, window: its frame inside the screen
    local x y w h
    read -r x y w h <<<"$(frame "$2")"
    if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$width" ] && [ $((y + h)) -le "$height" ]; then
        echo "ok   $1: frame ${w}x${h} at ($x,$y) on $size @$scale"
    else
        echo "FAIL $1: frame ${w}x${h} at ($x,$y) leaves the screen $size @$scale"; failed=1
    fi
}
state() { xprop -id "$1" _NET_WM_STATE; }

for check in $checks; do
    case $check in
    game)
        settings=""
        for game in snap memory ticktacktoe guess millionaire hangman jigsaw; do
            start --game "$game"
            id=$(window)
            if [ -z "$id" ]; then echo "FAIL --game $game: no window"; failed=1; else inside "--game $game" "$id"; fi
            stop
        done ;;
    unmax)
        # Maximised last time, with a size brought from a large screen.
        settings=$'[window]\nsize=@Size(1860 1000)\nmaximised=true\nfullScreen=false'
        for game in millionaire hangman; do
            start --game "$game"
            id=$(window)
            for _ in $(seq 50); do state "$id" | grep -q MAXIMIZED_VERT && break; sleep 0.1; done
            state "$id" | grep -q MAXIMIZED_VERT || { echo "FAIL unmax $game: not maximised at the start"; failed=1; }
            wmctrl -i -r "$id" -b remove,maximized_vert,maximized_horz
            for _ in $(seq 50); do state "$id" | grep -q MAXIMIZED || break; sleep 0.1; done
            sleep 1 # the window manager puts it back, then the program checks its place
            state "$id" | grep -q MAXIMIZED && { echo "FAIL unmax $game: still maximised"; failed=1; }
            inside "un-maximised $game" "$id"
            stop
        done ;;
    f11)
        settings=$'[window]\nmaximised=true\nfullScreen=false'
        start
        id=$(window)
        sleep 1.5 # the cover
        good=0
        for try in 1 2 3 4; do
            xdotool windowactivate --sync "$id" 2>/dev/null
            xdotool key --window "$id" F11; sleep 1
            state "$id" | grep -q FULLSCREEN || echo "     try $try: F11 gave no full screen"
            xdotool key --window "$id" Escape; sleep 1
            s=$(state "$id")
            if echo "$s" | grep -q MAXIMIZED_VERT && ! echo "$s" | grep -q FULLSCREEN; then
                good=$((good + 1))
            else
                echo "     try $try: $s; frame $(frame "$id")"
            fi
        done
        read -r x y w h <<<"$(frame "$id")"
        if [ "$good" -eq 4 ]; then echo "ok   F11, Escape on the maximised menu: maximised again 4 of 4, frame ${w}x${h} at ($x,$y)"
        else echo "FAIL F11, Escape on the maximised menu: maximised again $good of 4"; failed=1; fi
        wmctrl -i -c "$id" # the window manager's close, as the player's click on x
        for _ in $(seq 50); do kill -0 "$run" 2>/dev/null || break; sleep 0.1; done
        stop
        if grep -q '^maximised=true' "$work/home/.config/Lexikatz/Lexikatz.conf"; then echo "ok   remembered maximised"
        else echo "FAIL not remembered maximised"; failed=1; fi ;;
    esac
done
exit $failed
