#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version (and -h, -v) are answered on a machine without any screen: no DISPLAY, no
# Wayland and no QT_QPA_PLATFORM, so the toolkit is never started.
#   no_display.sh EXECUTABLE VERSION
exe=$1; version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
failed=0
for arg in --version -v; do
    out=$("$exe" "$arg" 2>&1); rc=$?
    if [ $rc -ne 0 ] || [ "$out" != "lexikatz $version" ]; then
        echo "FAIL: $arg gave ($rc): $out"; failed=1
    fi
done
for arg in --help -h; do
    out=$("$exe" "$arg" 2>&1); rc=$?
    if [ $rc -ne 0 ] || ! printf '%s\n' "$out" | grep -q '^Usage: lexikatz \[options\]' \
            || ! printf '%s\n' "$out" | grep -q -- '--game <name>' || ! printf '%s\n' "$out" | grep -q -- '-v, --version'; then
        echo "FAIL: $arg gave ($rc):"; echo "$out"; failed=1
    fi
done
[ $failed -eq 0 ] && echo "--help and --version answered without a screen"
exit $failed
