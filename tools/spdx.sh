#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file an SPDX-License-Identifier line near its top: GPL-3.0-or-later for the
# code, its build files, scripts, manual pages and the About page; CC0-1.0 for the desktop file
# and the AppStream metainfo. The data (words, pictures, recordings), the fixtures, the fuzz
# seeds, the screenshots and the licence texts are covered by debian/copyright instead.
#   tools/spdx.sh            add the line to each file that lacks one
#   tools/spdx.sh --check    only name the files without one; exit status 1 if there are any
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
check=0
[ "${1:-}" = "--check" ] && check=1

files() {
    # The files of the tree, new ones included, never the build folders.
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -type f ! -path './build*' ! -path './.git/*' | sed 's|^\./||'
    fi
}

is_source() {
    case "$1" in
        data/* | tests/fixtures/* | tests/fuzz/seeds/* | docs/* | LICENSES/* | debian/*) return 1 ;;
        *.cpp | *.h | *.py | *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.supp) return 0 ;;
        *.desktop | *.metainfo.xml | *.html | desktop/man/*) return 0 ;;
    esac
    # Scripts without an ending (.ci/run, the word-list kit).
    [ -f "$1" ] && head -c 2 "$1" | grep -q '^#!'
}

licence_of() {
    case "$1" in
        *.desktop | *.metainfo.xml) echo CC0-1.0 ;;
        *) echo GPL-3.0-or-later ;;
    esac
}

line_for() {
    local tag="SPDX-License-Identifier: $(licence_of "$1")"
    case "$1" in
        *.cpp | *.h) echo "// $tag" ;;
        *.html | *.xml) echo "<!-- $tag -->" ;;
        desktop/man/*) echo ".\\\" $tag" ;;
        *) echo "# $tag" ;;
    esac
}

missing=()
while IFS= read -r f; do
    [ -f "$f" ] && is_source "$f" || continue
    head -n 5 "$f" | grep -q 'SPDX-License-Identifier:' || missing+=("$f")
done < <(files)

if [ $check -eq 1 ]; then
    if [ ${#missing[@]} -gt 0 ]; then
        printf 'no SPDX-License-Identifier line: %s\n' "${missing[@]}"
        echo "(tools/spdx.sh adds them)"
        exit 1
    fi
    echo "every source file names its licence"
    exit 0
fi

for f in "${missing[@]}"; do
    line=$(line_for "$f")
    # After a first line that must stay first: #!, <?xml and <!DOCTYPE.
    if head -n 1 "$f" | grep -q -E '^(#!|<\?xml|<!DOCTYPE)'; then
        awk -v l="$line" 'NR == 1 { print; print l; next } { print }' "$f" >"$f.spdx"
    else
        { printf '%s\n' "$line"; cat "$f"; } >"$f.spdx"
    fi
    chmod --reference="$f" "$f.spdx"
    mv "$f.spdx" "$f"
    echo "added: $f"
done
