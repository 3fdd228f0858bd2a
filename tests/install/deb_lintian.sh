#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian, pedantic and informational tags included, on the package that deb_package made:
# it must report nothing at all. The package's overrides (debian/lintian-overrides) each say why.
# Skipped where lintian is not installed.
#   deb_lintian.sh DEB
set -u
deb=$1
command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
[ -f "$deb" ] || { echo "no package at $deb (deb_package makes it)"; exit 1; }
# Lintian's note on running as root is no tag.
report=$(lintian --pedantic --display-info --tag-display-limit 0 "$deb" 2>&1 | grep -v -i 'running with root privileges')
if [ -n "$report" ]; then
    echo "$report"
    echo "FAIL: lintian reported $(grep -c -E '^[EWIPX]: ' <<<"$report") tags"
    exit 1
fi
echo "lintian --pedantic --display-info: nothing to report on $(basename "$deb")"
