#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program, checks that it is still running after a few seconds, then ends it.
exe="$1"
"$exe" >smoke.log 2>&1 &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended on its own:"; cat smoke.log; exit 1
fi
kill "$pid"; wait "$pid" 2>/dev/null
if grep -q -i -E 'warning|critical|fatal' smoke.log; then
    echo "the program printed warnings:"; cat smoke.log; exit 1
fi
echo "the program came up and stayed alive"
