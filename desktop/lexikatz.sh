#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lexikatz.
# Installed as bin/lexikatz; the program is libexec/lexikatz/lexikatz under the same prefix, and it
# finds its words, pictures and sounds in share/lexikatz.
here=$(dirname "$(readlink -f "$0")")
program="$here/../libexec/lexikatz/lexikatz"
if [ ! -x "$program" ]; then
    echo "lexikatz: the program is missing: $program" >&2
    exit 1
fi
exec "$program" "$@"
