#!/bin/bash
# Runs lintian, pedantic tags included, on the package that deb_package made: it must report
# nothing at all (no error, warning, pedantic or informational tag; the package carries no
# overrides). Skipped where lintian is not installed.
#   deb_lintian.sh DEB
set -u
deb=$1
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
[ -f "$deb" ] || { echo "no package at $deb (deb_package makes it)"; exit 1; }
# --info shows the informational tags too; lintian's note on running as root is no tag.
report=$(lintian --pedantic --info --no-tag-display-limit "$deb" 2>&1 | grep -v -i 'running with root privileges')
if [ -n "$report" ]; then
    echo "$report"
    echo "FAIL: lintian reported $(grep -c -E '^[EWIPX]: ' <<<"$report") tags"
    exit 1
fi
echo "lintian --pedantic --info: nothing to report on $(basename "$deb")"
