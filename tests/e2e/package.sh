#!/usr/bin/env bash
# The Debian package that `cpack -G DEB` makes of the build: its name and control fields, its files (every
# library the build made, the program stripped, the documentation with the credits, the desktop entry
# starting /usr/games/poker, where Debian keeps games), no error from lintian, and the same bytes when it is made again with the same
# SOURCE_DATE_EPOCH. The build folder's install_manifest.txt is left as it was.
# Usage: package.sh BUILD_FOLDER CPACK
set -euo pipefail
build=$(cd "$1" && pwd)
cpack=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

work=$(mktemp -d)
e2e_keep_install_manifest "$build"
trap 'e2e_restore_install_manifest; rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1765800000
for round in first second; do
    (cd "$build" && "$cpack" -G DEB -B "$work/$round" >"$work/$round.log" 2>&1) ||
        e2e_fail "cpack failed: $(cat "$work/$round.log")"
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=poker_${version}_$(dpkg --print-architecture).deb
deb=$work/first/$name
[ -f "$deb" ] || e2e_fail "no $name: $(ls "$work/first")"
cmp -s "$deb" "$work/second/$name" || e2e_fail "the package made again with the same SOURCE_DATE_EPOCH differs"

field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = poker ] || e2e_fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || e2e_fail "Version: $(field Version)"
[ "$(field Section)" = games ] || e2e_fail "Section: $(field Section)"
# Found by the scan of the program's shared libraries, and the fonts that no library names.
for dependency in libqt6widgets6 libqt6multimedia6 libzip4 libc6 fonts-liberation2; do
    field Depends | grep -Eq "(^|, )$dependency( |,|$)" || e2e_fail "Depends lacks $dependency: $(field Depends)"
done
[ "$(field Description | head -n 1)" = "five-card draw poker against the computer" ] &&
    [ "$(field Description | wc -l)" -gt 1 ] || e2e_fail "Description: $(field Description)"

root=$work/root
dpkg-deb -x "$deb" "$root"
for library in "$build"/bin/*.col "$build"/bin/*.dll; do
    cmp -s "$library" "$root/usr/lib/poker/$(basename "$library")" || e2e_fail "$(basename "$library") is not packed"
done
cmp -s "$build/bin/strong.mix" "$root/usr/lib/poker/strong.mix" || e2e_fail "strong.mix is not packed"
for sound in "$build"/bin/sounds/*.wav; do
    cmp -s "$sound" "$root/usr/lib/poker/sounds/$(basename "$sound")" || e2e_fail "sounds/$(basename "$sound") is not packed"
done
for file in usr/games/poker usr/lib/poker/README.md usr/lib/poker/poker-sounds.so usr/share/doc/poker/copyright usr/share/doc/poker/LICENSE \
    usr/share/man/man6/poker.6.gz usr/share/icons/hicolor/256x256/apps; do
    [ -e "$root/$file" ] || e2e_fail "$file is not packed"
done
readelf -S "$root/usr/lib/poker/poker" | grep -Eq '\.symtab|\.debug_' && e2e_fail "the program is not stripped"
grep -qx 'Exec=/usr/games/poker' "$root"/usr/share/applications/*.desktop ||
    e2e_fail "the desktop entry does not start /usr/games/poker"
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null || e2e_fail "no metadata"

# Lintian's errors fail the test; its warnings and notes are shown.
report=$(lintian --no-tag-display-limit "$deb" 2>&1) || true
echo "$report"
grep -q '^E:' <<<"$report" && e2e_fail "lintian reports errors"
echo "1 passed, 0 failed"
