#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lexikatz's start measured against a bare Qt Widgets window of the menu's size, both on the same
# private X display (Xvfb, no window manager) in the same run, taking turns. For each: time to the
# window mapped, time to the first painted frame, CPU time used by then, and at the menu once the
# cover animation is over, resident memory, threads and the CPU time of ten idle seconds. Prints
# the medians and each figure as a ratio to the bare window.
#   bench/startup.sh [runs, default 7] [build folder, default build/]
# LEXI_BENCH_DISPLAY=:NN takes that X display number instead of the first free one from :71.
# Both programs run without a sound server, as on a machine without sound: silent and idle.
# The goals: window mapped, first frame and CPU to the first frame each at most 1.3 times the bare
# window's, resident memory at most 1.5 times; each ratio is printed with its goal and whether it
# is met.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-7}"
build="${2:-$root/build}"
# The cover animation is over after eight seconds. The menu music starts 1 s after start and again
# every 16.05 s (with no sound server it is only read and given up); the idle seconds lie between
# its second and third start, so that they measure the menu doing nothing.
settle=18
idle=10

source "$root/scripts/ensure_packages.sh"
ensure_packages xvfb xauth libxdamage-dev libxfixes-dev
[ -f "$build/build.ninja" ] || "$root/scripts/setup.sh"
# Configured again, so that the probe finds the damage library just installed.
cmake -S "$root" -B "$build" -DLEXI_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target lexikatz bare_window startup_probe >/dev/null

display="${LEXI_BENCH_DISPLAY:-}"
[ -n "$display" ] || for n in $(seq 71 99); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number"; exit 1; }
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.05; done
export DISPLAY="$display" QT_QPA_PLATFORM=xcb PULSE_SERVER="unix:/nonexistent/lexikatz-bench"

out="$(mktemp -d)"
# The program as it starts the first time, whatever the user set.
export XDG_CONFIG_HOME="$out/config" XDG_DATA_HOME="$out/data"
probe="$build/bench/startup_probe"
echo "Start-up, $runs runs each, taking turns, on $display ($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg))"
for i in $(seq "$runs"); do
    for who in bare lexikatz; do
        if [ $who = bare ]; then exe="$build/bench/bare_window"; else exe="$build/program/lexikatz"; fi
        line=$("$probe" "$settle" "$idle" "$exe") || { echo "run $i of $who failed"; exit 1; }
        echo "$line" >>"$out/$who"
        printf '  %-9s %s\n' "$who" "$line"
    done
done

# The median of one figure of one program.
median() {
    awk -v key="$2" '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); if (kv[1] == key) print kv[2] } }' "$out/$1" \
        | sort -g | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'
}
printf '\n%-26s %12s %12s %8s %8s\n' "median" "bare window" "Lexikatz" "ratio" "goal"
for f in map_ms:1.3:"window mapped (ms)" paint_ms:1.3:"first frame painted (ms)" cpu_ms:1.3:"CPU to first frame (ms)" \
         rss_kb:1.5:"resident memory (kB)" idle_cpu_ms:-:"idle CPU in ${idle} s (ms)" threads:-:"threads"; do
    key="${f%%:*}"; rest="${f#*:}"; goal="${rest%%:*}"; label="${rest#*:}"
    b=$(median bare "$key"); l=$(median lexikatz "$key")
    ratio=$(awk -v b="$b" -v l="$l" 'BEGIN { if (b > 0) printf "%.2f", l / b; else if (l == 0) print "equal"; else print "-" }')
    verdict=""
    if [ "$goal" != "-" ]; then
        verdict=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (r != "-" && r + 0 <= g + 0 ? "<= " g " met" : "<= " g " MISSED") }')
    fi
    printf '%-26s %12s %12s %8s %s\n' "$label" "$b" "$l" "$ratio" "$verdict"
done
rm -rf "$out"
