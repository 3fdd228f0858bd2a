#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# say.sh "OUT.wav<TAB>text": speaks a German text into a trimmed, normalised 22050 Hz mono 16-bit WAV.
# de+f3 at 130 words a minute: the clearest of the voices tried, with headroom (klatt4 clipped).
set -euo pipefail
out=${1%%$'\t'*}
text=${1#*$'\t'}
mkdir -p "$(dirname "$out")"
espeak-ng -v de+f3 -s 130 --stdout "$text" |
  sox -R -t wav - -r 22050 -c 1 -b 16 -e signed-integer "$out" \
    silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse norm -1 pad 0.03 0.05
