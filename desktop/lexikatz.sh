#!/bin/sh
# Starts Lexikatz from its program folder, where its words, pictures and sounds lie beside it.
# Installed as bin/lexikatz; the program folder is lib/lexikatz under the same prefix.
here=$(dirname "$(readlink -f "$0")")
program="$here/../lib/lexikatz/lexikatz"
if [ ! -x "$program" ]; then
    echo "lexikatz: the program is missing: $program" >&2
    exit 1
fi
exec "$program" "$@"
