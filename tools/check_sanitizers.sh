#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer pass: builds everything with AddressSanitizer (leak checks on) and
# UndefinedBehaviorSanitizer in build-sanitize/, and runs the whole CTest suite there. The first
# report of either ends that test with a failure.
#   tools/check_sanitizers.sh [ctest arguments...]
# LEXI_SANITIZE_BUILD chooses another build folder; CXX another compiler (g++ by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/ensure_packages.sh"
# The project's own packages (test.sh has them in place on CI); g++ brings the sanitizers' run-time
# libraries.
ensure_packages g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev libqt6multimedia6 \
    fonts-comic-neue fonts-liberation xdg-utils pulseaudio

build="${LEXI_SANITIZE_BUILD:-$root/build-sanitize}"
# The compiler the program is built with, so that whatever builds for test.sh builds here.
cxx="${CXX:-g++}"
flags="-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS_SANITIZE="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS_SANITIZE="-fsanitize=address,undefined" \
    -DLEXI_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
echo "Sanitizer build in $build with $cxx"
start=$(date +%s)
cmake --build "$build" --parallel "$(nproc)"
echo "Sanitizer build took $(( $(date +%s) - start )) s"

# halt_on_error: the first report fails the test that caused it. Leaks whose stacks hold no frame
# of ours are suppressed by tools/lsan.supp, where each entry says why.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
# The soak looks for memory faults here, not for rare game states: fewer games of each.
export LEXI_SOAK_GAMES=8
start=$(date +%s)
cd "$build"
status=0
ctest --output-on-failure --parallel "$(nproc)" "$@" || status=$?
echo "Sanitizer test run took $(( $(date +%s) - start )) s"
exit $status
