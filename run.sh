#!/usr/bin/env bash
# Installs what is missing, builds Lexikatz and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/setup.sh"
exec "$root/build/program/lexikatz"
