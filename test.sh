#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Lexikatz and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh" --for-tests
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
