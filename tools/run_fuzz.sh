#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of tests/fuzz with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) in build-fuzz/ and runs each for a bounded time, starting from
# the seed corpus (the real words_d.txt and the hand-made files). Fails on any crash, leak, broken
# rule, input that hangs (20 s: libFuzzer's time-out is wall-clock, and an ordinary input can take
# a second of it on a busy machine), or memory beyond the limit; the input that did it
# is kept in the build folder, with the command that reproduces it.
#   tools/run_fuzz.sh [seconds per target, default 60]
# LEXI_FUZZ_BUILD chooses another build folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="${LEXI_FUZZ_BUILD:-$root/build-fuzz}"
targets=(fuzz_fieldreader fuzz_userwords fuzz_topic fuzz_kvtml)

source "$root/scripts/ensure_packages.sh"
# clang with libFuzzer and the sanitizers' run-time libraries.
ensure_packages cmake ninja-build qt6-base-dev clang libclang-rt-14-dev
if ! command -v clang++ >/dev/null; then
    echo "clang++ is not there; nothing fuzzed."
    exit 1
fi
flags="-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link"
flags="$flags -fno-sanitize-recover=undefined"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_FUZZ="$flags" -DCMAKE_EXE_LINKER_FLAGS_FUZZ="-fsanitize=address,undefined" \
    -DLEXI_FUZZ=ON -DLEXI_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
start=$(date +%s)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
echo "Fuzz build took $(( $(date +%s) - start )) s"

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen

status=0
for t in "${targets[@]}"; do
    exe="$build/tests/fuzz/$t"
    work="$build/fuzz/$t"
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/artifacts"
    cp "$root/tests/fuzz/seeds/"* "$root/data/words_d.txt" "$work/corpus/"
    echo "== $t: $seconds s"
    rc=0
    # The corpus folder grows with the inputs that find new paths; seeds stay untouched.
    "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
        -max_len=16384 -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
        "$work/corpus" >"$work/log" 2>&1 || rc=$?
    grep -E '^stat::number_of_executed_units|^stat::new_units_added|^stat::peak_rss_mb' "$work/log" \
        | sed 's/^stat::/   /' || true
    if [ $rc -ne 0 ]; then
        status=1
        echo "FAIL: $t ended with status $rc"
        grep -E 'ERROR|SUMMARY|broken rule|Test unit written|timeout|out-of-memory' "$work/log" | head -20
        for a in "$work/artifacts/"*; do
            [ -e "$a" ] && echo "   reproduce: $exe $a"
        done
    else
        echo "   $(ls "$work/corpus" | wc -l) inputs in the corpus, no fault"
    fi
done
exit $status
