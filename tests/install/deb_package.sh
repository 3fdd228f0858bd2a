#!/bin/bash
# Makes the Debian package with CPack and checks it without installing it: its name, version and
# dependencies, and that it holds the program folder, the launcher and the desktop files under
# /usr and nothing elsewhere. (tools/try_deb.sh installs it, starts it and removes it again.)
#   deb_package.sh BUILD_DIR
set -u
build=$1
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
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 fonts-comic-neue fonts-liberation python3; do
    grep -q "\b$p\b" <<<"$depends" || fail "Depends lacks $p"
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|/$||' >"$work/contents"
for f in ./usr/bin/lexikatz ./usr/bin/lexikatz-make-word-list ./usr/lib/lexikatz/lexikatz \
         ./usr/lib/lexikatz/words_d.txt ./usr/lib/lexikatz/about.html ./usr/lib/lexikatz/Pictures/menu.jpg \
         ./usr/lib/lexikatz/Sounds/Music.wav ./usr/share/applications/org.lexikatz.Lexikatz.desktop \
         ./usr/share/metainfo/org.lexikatz.Lexikatz.metainfo.xml \
         ./usr/share/icons/hicolor/scalable/apps/org.lexikatz.Lexikatz.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.lexikatz.Lexikatz.png; do
    grep -qx "$f" "$work/contents" || fail "the package lacks $f"
done
elsewhere=$(grep -v -e '^\./usr/' -e '^\./usr$' -e '^\./$' -e '^\.$' "$work/contents")
[ -z "$elsewhere" ] && echo "everything lies under /usr" || fail "files outside /usr: $elsewhere"
echo "$(wc -l <"$work/contents") entries"
exit $failed
