#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures
# and builds the program. Quick when everything is in place already.
#   scripts/setup.sh [--for-tests]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libqt6multimedia6
          fonts-comic-neue fonts-liberation xdg-utils pulseaudio)
# test.sh also wants the small tools with which the tests look at the installed program: a
# virtual screen, window lookup, and the desktop file and metainfo validators. (The word-list
# kit's heavier tools, ImageMagick, espeak-ng and sox, are not installed: its test skips.)
if [ "${1:-}" = "--for-tests" ]; then
    packages+=(xvfb xdotool desktop-file-utils appstream)
fi
source "$root/scripts/ensure_packages.sh"
ensure_packages "${packages[@]}"

build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --parallel "$(nproc)"
