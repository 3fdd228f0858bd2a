#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package with CPack and checks it without installing it: its name, version and
# dependencies, and that it holds the program, its data, the launchers and the desktop files under
# /usr and nothing elsewhere. The package is left as OUT_DEB for the lintian test.
# (tools/try_deb.sh installs it, starts it and removes it again.)
#   deb_package.sh BUILD_DIR OUT_DEB
set -u
build=$1; out=$2
rm -f "$out"
command -v dpkg-deb >/dev/null || { echo "dpkg-deb is not installed: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# gzip instead of the release's xz: the same contents, packed faster.
if ! cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
        >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1
fi
deb=$(ls "$work"/*.deb)
echo "made $(basename "$deb") ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends Suggests
[ "$(dpkg-deb -f "$deb" Package)" = lexikatz ] || fail "the package is not called lexikatz"
depends=$(dpkg-deb -f "$deb" Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-comic-neue fonts-liberation; do
    grep -q "\b$p\b" <<<"$depends" || fail "Depends lacks $p"
done
# Only the word-list kit needs Python.
grep -q "\bpython3\b" <<<"$depends" && fail "python3 is a dependency"
grep -q "\bpython3\b" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "python3 is not recommended"

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' >"$work/contents"
for f in ./usr/bin/lexikatz ./usr/bin/lexikatz-make-word-list ./usr/libexec/lexikatz/lexikatz \
         ./usr/libexec/lexikatz/lexikatz_sound.so ./usr/share/lexikatz/words_d.txt ./usr/share/lexikatz/about.html \
         ./usr/share/lexikatz/Pictures/menu.jpg ./usr/share/lexikatz/Sounds/Music.wav \
         ./usr/share/lexikatz/make_word_list ./usr/share/doc/lexikatz/copyright \
         ./usr/share/doc/lexikatz/changelog.gz ./usr/share/applications/org.lexikatz.Lexikatz.desktop \
         ./usr/share/metainfo/org.lexikatz.Lexikatz.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.lexikatz.Lexikatz.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.lexikatz.Lexikatz.png; do
    grep -qx "$f" "$work/contents" || fail "the package lacks $f"
done
elsewhere=$(grep -v -e '^\./usr/' -e '^\./usr$' -e '^\./$' -e '^\.$' "$work/contents")
[ -z "$elsewhere" ] && echo "everything lies under /usr" || fail "files outside /usr: $elsewhere"
# Pictures and sounds are the same on every architecture: none in /usr/lib or /usr/libexec.
media=$(grep -c -E '^\./usr/(lib|libexec)/.*\.(jpg|png|bmp|wav)$' "$work/contents")
[ "$media" -eq 0 ] || fail "$media pictures or sounds under /usr/lib or /usr/libexec"
# Nothing for the package manager to run: no maintainer scripts (CPack adds ldconfig for libraries).
scripts=$(dpkg-deb -I "$deb" | grep -o -E '\b(pre|post)(inst|rm)\b' | sort -u | tr '\n' ' ')
[ -z "$scripts" ] || fail "maintainer scripts: $scripts"
mkdir -p "$(dirname "$out")" && cp "$deb" "$out"
echo "$(wc -l <"$work/contents") entries"
exit $failed
