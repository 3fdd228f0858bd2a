#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program under a ceiling on its memory, so that a test gone wrong (a label that
# renders an endless file, a loop that allocates) fails on its own within seconds instead of
# taking the machine's memory from every other process until the kernel kills one.
#   limit_memory.sh <address-space|rss> <mebibytes> <program> [arguments...]
# address-space: the process's virtual address space (ulimit -v); an allocation past it fails,
#   which Qt turns into an abort.
# rss: for AddressSanitizer builds, whose shadow memory reserves terabytes of address space, so
#   that neither ulimit -v nor ulimit -d lets them start: the sanitizer's own watch on resident
#   memory ends the program instead.
kind="$1"; limit_mb="$2"; shift 2
case "$kind" in
    address-space)
        ulimit -v $((limit_mb * 1024)) || exit 2 ;;
    rss)
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=$limit_mb"
        export ASAN_OPTIONS ;;
    *)
        echo "limit_memory.sh: unknown kind of limit \"$kind\"" >&2; exit 2 ;;
esac
exec "$@"
