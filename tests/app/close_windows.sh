#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closes every screen in each of its states and checks that the program ends with status 0,
# first without a sound server and then, when pulseaudio is installed, with a private one on a
# null sink (a sound playing at exit is what used to crash it).
probe="$1"; program="$2"
games="0 1 2 3 4 5 6 7"
failed=0
pids=()

run_all() {
    local label="$1"
    for g in $games; do
        case $g in
            0) states="start dialog" ;;
            [1-4]) states="start round browser dialog" ;;
            *) states="start round dialog" ;;
        esac
        for st in $states; do
            ( out=$(timeout 30 "$probe" "$program" "$g" "$st" 2>&1); rc=$?
              if [ $rc -ne 0 ] || echo "$out" | grep -q -E 'corrupted|double free|Segmentation|Aborted|no button'; then
                  printf 'FAIL (%s): game %s, %s: status %s\n%s\n' "$label" "$g" "$st" "$rc" "$(echo "$out" | tail -5)"
                  exit 1
              fi
              echo "ok ($label): game $g, $st" ) &
            pids+=($!)
        done
    done
    # The cases run side by side; each waits on timers, not on the processor.
    for p in "${pids[@]}"; do wait "$p" || failed=1; done
    pids=()
}

run_all "no sound server"

if command -v pulseaudio >/dev/null; then
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    pulseaudio -n --load="module-null-sink" --load="module-native-protocol-unix" \
        --exit-idle-time=-1 --daemonize=no --log-target=stderr 2>"$XDG_RUNTIME_DIR/pa.log" &
    pa=$!
    for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break; sleep 0.1; done
    if [ -S "$XDG_RUNTIME_DIR/pulse/native" ]; then
        # A program ended while Qt Multimedia's sample loader still reads a sound (the stop sound
        # of a menu closed at once) leaves that loader's request behind in Qt's own thread, which
        # no program can release. These probes look for crashes at exit; leaks are checked by the
        # rest of the suite under the sanitizers.
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" run_all "private sound server"
    else
        echo "pulseaudio did not start:"; cat "$XDG_RUNTIME_DIR/pa.log"; failed=1
    fi
    kill "$pa" 2>/dev/null; wait "$pa" 2>/dev/null
    rm -rf "$XDG_RUNTIME_DIR"
else
    echo "pulseaudio is not installed: only the run without a sound server"
fi
exit $failed
