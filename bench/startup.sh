#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Lexikatz's start measured against a bare Qt Widgets window of the menu's size, both on the same
# private X display (Xvfb, no window manager) in the same run, taking turns. For each: time to the
# window mapped, time to the first painted frame, CPU time used by then, and at the menu once the
# cover animation is over, resident memory, threads and the CPU time of ten idle seconds. Prints
# the medians and each figure as a ratio to the bare window.
#   bench/startup.sh [runs, default 7] [build folder, default build/]
# Both programs run without a sound server, as on a machine without sound: silent and idle.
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

display=""
for n in $(seq 71 99); do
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
printf '\n%-26s %12s %12s %8s\n' "median" "bare window" "Lexikatz" "ratio"
for f in map_ms:"window mapped (ms)" paint_ms:"first frame painted (ms)" cpu_ms:"CPU to first frame (ms)" \
         rss_kb:"resident memory (kB)" idle_cpu_ms:"idle CPU in ${idle} s (ms)" threads:"threads"; do
    key="${f%%:*}"; label="${f#*:}"
    b=$(median bare "$key"); l=$(median lexikatz "$key")
    ratio=$(awk -v b="$b" -v l="$l" 'BEGIN { if (b > 0) printf "%.2f", l / b; else if (l == 0) print "equal"; else print "-" }')
    printf '%-26s %12s %12s %8s\n' "$label" "$b" "$l" "$ratio"
done
rm -rf "$out"
