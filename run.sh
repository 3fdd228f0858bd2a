#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Lexikatz and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# Only what it starts is built: the program and its sound module.
"$root/scripts/setup.sh" --program
exec "$root/build/program/lexikatz"
