#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the word-list kit, a Python program that lies with Lexikatz's data in share/lexikatz.
# Python is only recommended by the package, so its absence is told here in plain words.
here=$(dirname "$(readlink -f "$0")")
data="$here/../share/lexikatz"
if ! command -v python3 >/dev/null 2>&1; then
    echo "lexikatz-make-word-list needs Python 3, which is not installed." >&2
    echo "On Debian or Ubuntu: sudo apt install python3" >&2
    exit 1
fi
# The kit takes Lexikatz's own words and recordings from the data folder.
LEXIKATZ_DIR=${LEXIKATZ_DIR-$(readlink -f "$data")}
export LEXIKATZ_DIR
exec python3 "$data/make_word_list" "$@"
