#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds the program's data/ from tools/manifest.txt: the word-set file, the pictures,
# the spoken words and letters, the effects, the menu music and the artwork, and the program's
# icon in desktop/icons/.
# Also writes contact sheets of all pictures to tools/out/sheets/ for review.
#   tools/make_data.sh                        everything
#   tools/make_data.sh pictures [FOLDER...]   only words, pictures, artwork and sheets;
#                                             with folders, only those topics' pictures
#   tools/make_data.sh speech [FOLDER...]     only words and the spoken words (and letters);
#                                             with folders, only those topics' recordings
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
TOOLS=$ROOT/tools
OUT=$TOOLS/out
DATA=$ROOT/data
SOUNDS=$DATA/Sounds
SF2=/usr/share/sounds/sf2/FluidR3_GM.sf2
JOBS=2   # the machines have two cores; leave one for whoever else is building
MODE=${1:-all}
[ $# -gt 0 ] && shift
case $MODE in all|pictures|speech) ;; *) echo "usage: $0 [pictures|speech [FOLDER...]]" >&2; exit 2 ;; esac
FOLDERS=("$@")
[ "$MODE" = all ] && [ ${#FOLDERS[@]} -gt 0 ] && { echo "folders go with pictures or speech" >&2; exit 2; }

# Keeps the job lines of the named topic folders (all lines when none is named).
only_folders() { # KIND(Pictures|Sounds) FILE
  if [ ${#FOLDERS[@]} -eq 0 ]; then cat "$2"; return; fi
  local f pat=""
  for f in "${FOLDERS[@]}"; do pat+="${pat:+|}/$1/$f/"; done
  grep -E "$pat" "$2" || { echo "no topic folder matches ${FOLDERS[*]}" >&2; return 1; }
}

need=()
command -v espeak-ng >/dev/null || need+=(espeak-ng)
command -v sox >/dev/null || need+=(sox)
command -v fluidsynth >/dev/null || need+=(fluidsynth)
[ -e "$SF2" ] || need+=(fluid-soundfont-gm)
[ -n "$(fc-list ":family=Noto Color Emoji")" ] || need+=(fonts-noto-color-emoji)
[ -n "$(fc-list ":family=Comic Neue")" ] || need+=(fonts-comic-neue)
[ -n "$(fc-list ":family=DejaVu Sans")" ] || need+=(fonts-dejavu-core)
[ -n "$(find /usr/lib -path '*cmake/Qt6Gui/Qt6GuiConfig.cmake' -print -quit 2>/dev/null)" ] || need+=(qt6-base-dev)
[ -n "$(find /usr/lib -path '*cmake/Qt6Svg/Qt6SvgConfig.cmake' -print -quit 2>/dev/null)" ] || need+=(qt6-svg-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v ninja >/dev/null || need+=(ninja-build)
command -v g++ >/dev/null || need+=(g++)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing ${need[*]}"
  sudo=""
  [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi

echo "== words"
python3 "$TOOLS/wordsets.py" check
mkdir -p "$OUT" "$DATA"
python3 "$TOOLS/wordsets.py" words "$DATA/words_d.txt"
python3 "$TOOLS/wordsets.py" jobs "$DATA" "$OUT"

if [ "$MODE" != speech ]; then
  echo "== pictures"
  cmake -S "$TOOLS/picgen" -B "$OUT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$OUT/build" -j "$JOBS" >/dev/null
  mkdir -p "$OUT/runtime" && chmod 700 "$OUT/runtime"
  export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$OUT/runtime"
  if [ ${#FOLDERS[@]} -eq 0 ]; then
    rm -rf "$DATA/Pictures"
    "$OUT/build/picgen" pictures "$OUT/pictures.tsv"
    "$OUT/build/picgen" artwork "$DATA/Pictures"
    "$OUT/build/picgen" icons "$ROOT/desktop/icons"
  else
    only_folders Pictures "$OUT/pictures.tsv" > "$OUT/pictures_some.tsv"
    "$OUT/build/picgen" pictures "$OUT/pictures_some.tsv"
  fi
  # One sheet per topic (picture, word, gloss, spoken form) and overviews of six topics each.
  rm -rf "$OUT/sheets" "$OUT"/sheet_*.png
  "$OUT/build/picgen" sheet "$OUT/sheet.tsv" "$OUT/sheets"
  [ "$MODE" = pictures ] && exit 0
fi

echo "== spoken words"
if [ "$MODE" = all ]; then
  rm -rf "$SOUNDS"
elif [ ${#FOLDERS[@]} -eq 0 ]; then
  # Only the words and letters are remade here; the effects and the music stay.
  cut -f1 "$OUT/speech.tsv" | xargs -n 1 dirname | sort -u | xargs rm -rf
  rm -rf "$SOUNDS/Alphabet"
fi
mkdir -p "$SOUNDS"
only_folders Sounds "$OUT/speech.tsv" | xargs -d '\n' -n 1 -P "$JOBS" "$TOOLS/say.sh"
[ ${#FOLDERS[@]} -gt 0 ] && exit 0

echo "== spoken letters"
# German letter names, spelled so that the voice says them as a German child learns them
# (Ypsilon in phonemes: from the spelling the voice makes its i and o long).
names=(ah beh zeh deh eh eff geh hah ih jott kah ell emm enn oh peh kuh err ess teh uh fau weh iks "[[_!'ypsilOn]]" zett)
: > "$OUT/letters.tsv"
for i in "${!names[@]}"; do
  printf '%s\t%s\n' "$SOUNDS/Alphabet/Alphabet$((65 + i)).wav" "${names[$i]}" >> "$OUT/letters.tsv"
done
xargs -d '\n' -n 1 -P "$JOBS" "$TOOLS/say.sh" < "$OUT/letters.tsv"
[ "$MODE" = speech ] && exit 0

echo "== effects"
fmt=(-r 22050 -c 1 -b 16 -e signed-integer)
# A rising brass-like fanfare: three short notes and a long one.
sox -R -n "${fmt[@]}" "$OUT/f1.wav" synth 0.12 sawtooth 523 vol 0.4 lowpass 3000 fade 0.005 0.12 0.03
sox -R -n "${fmt[@]}" "$OUT/f2.wav" synth 0.12 sawtooth 659 vol 0.4 lowpass 3000 fade 0.005 0.12 0.03
sox -R -n "${fmt[@]}" "$OUT/f3.wav" synth 0.12 sawtooth 784 vol 0.4 lowpass 3000 fade 0.005 0.12 0.03
sox -R -n "${fmt[@]}" "$OUT/f4.wav" synth 0.5 sawtooth 1047 sawtooth 1568 vol 0.4 lowpass 3200 fade 0.005 0.5 0.25
sox -R "$OUT/f1.wav" "$OUT/f2.wav" "$OUT/f3.wav" "$OUT/f4.wav" "${fmt[@]}" "$SOUNDS/success.wav" norm -2
# A giggle from the same voice, high and quick. Trimming cuts it mid-wave, so both ends are
# faded (the end while reversed, as the piped length is unknown) to keep them from clicking.
espeak-ng -v de+f3 -p 85 -s 190 --stdout "hihihi hahaha" |
  sox -R -t wav - "${fmt[@]}" "$SOUNDS/laugh.wav" \
    silence 1 0.02 0.5% fade 0.005 reverse silence 1 0.02 0.5% fade 0.04 reverse norm -2
# Two soft bells, high then low.
sox -R -n "${fmt[@]}" "$OUT/d1.wav" synth 0.6 sine 659 sine 1318 vol 0.4 fade 0.005 0.6 0.55
sox -R -n "${fmt[@]}" "$OUT/d2.wav" synth 0.9 sine 523 sine 1046 vol 0.4 fade 0.005 0.9 0.85
sox -R "$OUT/d1.wav" "$OUT/d2.wav" "${fmt[@]}" "$SOUNDS/dingdong.wav" norm -2
# A gentle "uh-oh": two falling muted square tones.
sox -R -n "${fmt[@]}" "$OUT/e1.wav" synth 0.16 square 330 vol 0.3 lowpass 1200 fade 0.01 0.16 0.04
sox -R -n "${fmt[@]}" "$OUT/e2.wav" synth 0.3 square 247 vol 0.3 lowpass 1000 fade 0.01 0.3 0.12
sox -R "$OUT/e1.wav" "$OUT/e2.wav" "${fmt[@]}" "$SOUNDS/error.wav" norm -4
# A bright arpeggio to finish a game.
parts=()
for f in 523 659 784 1047 1319; do
  sox -R -n "${fmt[@]}" "$OUT/c$f.wav" synth 0.1 triangle $f sine $((f * 2)) vol 0.4 fade 0.003 0.1 0.04
  parts+=("$OUT/c$f.wav")
done
sox -R -n "${fmt[@]}" "$OUT/clast.wav" synth 0.6 triangle 1047 triangle 1319 triangle 1568 vol 0.4 fade 0.005 0.6 0.45
sox -R "${parts[@]}" "$OUT/clast.wav" "${fmt[@]}" "$SOUNDS/complete.wav" norm -2
# A key click: a very short filtered noise tick.
sox -R -n "${fmt[@]}" "$SOUNDS/click.wav" synth 0.025 whitenoise vol 0.4 highpass 1500 lowpass 6000 fade 0 0.025 0.02 norm -6
# An owl: a short and a long hoot, falling a little, with a soft wobble.
sox -R -n "${fmt[@]}" "$OUT/u1.wav" synth 0.28 sine 440-400 vol 0.4 tremolo 9 30 fade 0.06 0.28 0.12
sox -R -n "${fmt[@]}" "$OUT/gap.wav" trim 0 0.12
sox -R -n "${fmt[@]}" "$OUT/u2.wav" synth 0.6 sine 430-360 vol 0.4 tremolo 7 30 fade 0.08 0.6 0.3
sox -R "$OUT/u1.wav" "$OUT/gap.wav" "$OUT/u2.wav" "${fmt[@]}" "$SOUNDS/uhu.wav" norm -3
# Silence that cuts off whatever plays.
sox -R -D -n "${fmt[@]}" "$SOUNDS/Blank.wav" trim 0 0.1

echo "== music"
python3 "$TOOLS/make_music.py" "$OUT/tune.mid"
fluidsynth -ni -g 0.8 -r 22050 -F "$OUT/tune_raw.wav" "$SF2" "$OUT/tune.mid" >/dev/null 2>&1
# The tune is 16 s; the menu restarts it every 16.05 s, so cut the tail and fade its last note.
sox -R "$OUT/tune_raw.wav" "${fmt[@]}" "$SOUNDS/Music.wav" remix - trim 0 16 fade 0 16 0.4 norm -2

echo "== done: $(find "$DATA/Pictures" -name '*.jpg' | wc -l) pictures, $(find "$SOUNDS" -name '*.wav' | wc -l) sounds"
