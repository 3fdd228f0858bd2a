#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: installs the Debian packages that are missing, then configures
# and builds. Quick when everything is in place already.
#   scripts/setup.sh              everything: the program, the tests, the benchmarks, the manual
#                                 pages (what `cpack -G DEB` in build/ packs)
#   scripts/setup.sh --program    only the program and its sound module, for run.sh
#   scripts/setup.sh --for-tests  everything, and the tools the tests use
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libqt6multimedia6 libqt6sql6-sqlite
          fonts-comic-neue fonts-liberation xdg-utils pulseaudio)
# test.sh also wants the tools with which the tests look at the installed program and the
# package: a virtual screen and a window manager for it, window lookup, the desktop file and both
# metainfo validators, and lintian. (The word-list kit's heavier tools, ImageMagick, espeak-ng and sox, are not installed:
# its test skips.)
if [ "${1:-}" = "--for-tests" ]; then
    packages+=(xvfb xdotool openbox wmctrl desktop-file-utils appstream appstream-util lintian)
fi
source "$root/scripts/ensure_packages.sh"
ensure_packages "${packages[@]}"

build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ "${1:-}" = "--program" ]; then
    cmake --build "$build" --parallel "$(nproc)" --target lexikatz
else
    cmake --build "$build" --parallel "$(nproc)"
fi
