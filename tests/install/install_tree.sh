#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Lexikatz to a temporary prefix and checks the tree: the executable and its sound
# module in libexec/lexikatz, the data in share/lexikatz, the launchers, the desktop file, the
# software-centre data and the icons, nothing outside the prefix. Validates the desktop file and
# the metainfo where their tools are installed,
# and starts the installed launcher: under the offscreen platform always, and under Xvfb, where
# Xvfb and xdotool are installed, to see the menu window and Snap's window with the menu hidden.
#   install_tree.sh BUILD_DIR SOURCE_DIR
set -u
build=$1; source=$2
work=$(mktemp -d)
prefix="$work/prefix"
failed=0
fail() { echo "FAIL: $*"; failed=1; }
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
id=org.lexikatz.Lexikatz
# The installed program keeps its settings here, not in the user's own ~/.config.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1
fi

# Nothing outside the prefix: every path that the install wrote lies under it.
outside=$(grep -v "^$prefix/" "$build/install_manifest.txt")
[ -z "$outside" ] || fail "installed outside the prefix: $outside"

for f in bin/lexikatz bin/lexikatz-make-word-list libexec/lexikatz/lexikatz; do
    [ -x "$prefix/$f" ] || fail "$f is missing or cannot be run"
done
for f in libexec/lexikatz/lexikatz_sound.so share/lexikatz/words_d.txt share/lexikatz/about.html \
         share/lexikatz/make_word_list share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/doc/lexikatz/README.md share/doc/lexikatz/CREDITS share/doc/lexikatz/copyright \
         share/doc/lexikatz/changelog.gz; do
    [ -s "$prefix/$f" ] || fail "$f is missing"
done
# Only the executable and its module in libexec/lexikatz; the data folder holds all of data/, file
# for file, but the notes on the artwork, which go with the documents.
[ "$(ls "$prefix/libexec/lexikatz" | tr '\n' ' ')" = "lexikatz lexikatz-read-list lexikatz_sound.so " ] \
    || fail "libexec/lexikatz holds more than the program: $(ls "$prefix/libexec/lexikatz" | head)"
diff <(cd "$source/data" && find . -type f ! -name ARTWORK.txt | sort) \
     <(cd "$prefix/share/lexikatz" && find . -type f ! -name about.html ! -name make_word_list | sort) >"$work/data.diff" \
    || { fail "share/lexikatz differs from data/:"; head -20 "$work/data.diff"; }
# A PNG of each size, as large as its folder says (the width stands at bytes 16..19).
for s in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png"
    if [ ! -f "$png" ]; then fail "no ${s}x${s} icon"; continue; fi
    w=$(od -An -tu1 -j16 -N4 "$png" | awk '{print $1*16777216 + $2*65536 + $3*256 + $4}')
    [ "$w" = "$s" ] || fail "the ${s}x${s} icon is $w pixels wide"
done
# The manual pages, and that they read without a warning of the formatter.
for page in man6/lexikatz.6 man1/lexikatz-make-word-list.1; do
    gz="$prefix/share/man/$page.gz"
    if [ ! -s "$gz" ]; then fail "share/man/$page.gz is missing"; continue; fi
    if command -v groff >/dev/null; then
        problems=$(zcat "$gz" | groff -man -Tutf8 -ww -z 2>&1)
        [ -z "$problems" ] || fail "share/man/$page.gz: $problems"
    fi
done
# The installed kit finds Lexikatz's reader beside the program and answers with its version.
kit_version=$("$prefix/bin/lexikatz-make-word-list" --version 2>&1)
reader_version=$("$prefix/libexec/lexikatz/lexikatz-read-list" --version 2>&1)
[ -n "${reader_version##* }" ] && [ "$kit_version" = "lexikatz-make-word-list ${reader_version##* }" ] \
    || fail "the installed kit's --version answered: $kit_version"
echo "tree checked: $(find "$prefix" -type f | wc -l) files under the prefix"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
    echo "desktop-file-validate: passed"
else
    echo "desktop-file-validate is not installed: not checked"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
    # The metainfo with the desktop file and the icons it names, as a software centre reads them.
    appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
else
    echo "appstreamcli is not installed: not checked"
fi
if command -v appstream-util >/dev/null; then
    appstream-util validate-relax --nonet "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstream-util validate-relax"
else
    echo "appstream-util is not installed: not checked"
fi

# The launcher answers --help without a screen, and starts the program, which finds its data.
env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lexikatz" --help | grep -q '^Usage: lexikatz \[options\]' \
    || fail "lexikatz --help"
# The kit's launcher runs the kit where Python is, and says what is missing where it is not.
"$prefix/bin/lexikatz-make-word-list" --help >/dev/null 2>&1 || fail "lexikatz-make-word-list --help"
mkdir -p "$work/nopython"
for tool in sh dirname readlink; do ln -s "$(command -v $tool)" "$work/nopython/$tool"; done
msg=$(PATH="$work/nopython" "$prefix/bin/lexikatz-make-word-list" --help 2>&1)
grep -q "needs Python 3" <<<"$msg" || fail "the kit without Python: $msg"
QT_QPA_PLATFORM=offscreen "$prefix/bin/lexikatz" >"$work/offscreen.log" 2>&1 &
pid=$!; pids+=($pid)
sleep 3
if kill -0 "$pid" 2>/dev/null; then
    echo "the installed launcher started the program"
else
    fail "the installed program ended on its own:"; cat "$work/offscreen.log"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "Xvfb or xdotool is not installed: the windows were not looked at"
    exit $failed
fi
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
unset QT_QPA_PLATFORM
# The visible windows with exactly this title and the size of a screen (934 x 704): the player
# set-up dialog is called "Lexikatz" too.
visible() {
    for w in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        xdotool getwindowgeometry "$w" | grep -q "Geometry: 934x704" && echo "$w"
    done
}
wait_for() { for _ in $(seq 100); do [ -n "$(visible "$1")" ] && return 0; sleep 0.2; done; return 1; }

"$prefix/bin/lexikatz" >"$work/menu.log" 2>&1 &
pid=$!; pids+=($pid)
if wait_for Lexikatz; then
    echo "under Xvfb ($DISPLAY): the menu window is shown"
    if command -v import >/dev/null; then
        # The menu's picture or its cover (sky blue or violet at the top, never the plain white of
        # a menu without its artwork) shows that the program found its data.
        sleep 1
        win=$(visible Lexikatz | head -1)
        import -silent -window "$win" "$work/menu.png" 2>/dev/null
        rgb=$(convert "$work/menu.png" -crop 1x1+466+8 -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info: 2>/dev/null)
        read -r r g b <<<"$rgb"
        if [ -n "${b:-}" ] && [ "$b" -gt $((r + 40)) ]; then
            echo "the menu shows its picture from the installed program folder"
        else
            fail "the menu does not show its picture (pixel $rgb)"
        fi
    fi
else
    fail "no menu window under Xvfb"; cat "$work/menu.log"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

"$prefix/bin/lexikatz" --game snap >"$work/snap.log" 2>&1 &
pid=$!; pids+=($pid)
if wait_for "Schnipp Schnapp"; then
    sleep 1
    if [ -n "$(visible Lexikatz)" ]; then fail "--game snap: the menu is shown as well"
    else echo "--game snap: Snap's window is shown and the menu hidden"; fi
else
    fail "--game snap: no Snap window"; cat "$work/snap.log"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null

"$prefix/bin/lexikatz" --game chess >"$work/bad.log" 2>&1 &
pid=$!; pids+=($pid)
if wait_for Lexikatz && grep -q "^usage: lexikatz" "$work/bad.log"; then
    echo "an unknown game: the usage on stderr and the menu"
else
    fail "an unknown game"; cat "$work/bad.log"
fi
kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
exit $failed
