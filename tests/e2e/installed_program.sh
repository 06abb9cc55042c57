#!/usr/bin/env bash
# Installs the build as a packager does, into a staging folder (DESTDIR) under the prefix it was configured
# with, and checks what lands there: the program and its libraries, the icons, the documentation with the
# credits, the manual page, a desktop entry that starts the launcher by its full path and metadata that
# validate. Then starts the installed launcher under a bare X server with a temporary home: --help and
# --version answer without a screen; the first start writes the settings file in the locale's language;
# the window carries the class the desktop entry names, comes up with every library found (the program's
# own, and a deck the player put in the per-user folder) and no message box beside it; after a close from
# the File menu the settings file is in the per-user folder, not in the folder the player started from.
# The build folder's install_manifest.txt, which an uninstall goes by, is left as it was.
# Usage: installed_program.sh BUILD_FOLDER CMAKE
set -euo pipefail
unset QT_QPA_PLATFORM XDG_CONFIG_HOME LC_ALL LC_MESSAGES
build=$(cd "$1" && pwd)
cmake=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

work=$(mktemp -d)
e2e_keep_install_manifest "$build"
trap 'e2e_restore_install_manifest; rm -rf "$work"' EXIT
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
prefix=$work/root$configured
DESTDIR=$work/root "$cmake" --install "$build" >/dev/null

for file in bin/poker lib/poker/poker lib/poker/langlib.dll lib/poker/coloda00.col lib/poker/dtop.dll \
    lib/poker/c53.dll lib/poker/README.md lib/poker/poker-sounds.so lib/poker/sounds/shuffle.wav lib/poker/sounds/lost.wav share/doc/poker/copyright share/doc/poker/LICENSE \
    share/doc/poker/README.md share/man/man6/poker.6.gz; do
    [ -f "$prefix/$file" ] || e2e_fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
    icon=$(find "$prefix/share/icons/hicolor/${size}x${size}/apps" -name '*.png')
    [ "$(convert "$icon" -format '%wx%h' info:)" = "${size}x${size}" ] || e2e_fail "no ${size}x${size} icon"
done
entry=$(find "$prefix/share/applications" -name '*.desktop')
report=$(desktop-file-validate "$entry" 2>&1) || e2e_fail "desktop entry: $report"
[ -z "$report" ] || e2e_fail "desktop entry: $report"
grep -qx "Exec=$configured/bin/poker" "$entry" || e2e_fail "the desktop entry does not start $configured/bin/poker"
# Information and pedantic notes are allowed (the validator of AppStream before 1.0 does not know the
# <developer> tag yet); errors and warnings are not.
metadata=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
report=$(appstreamcli validate --no-net --pedantic "$metadata" 2>&1) || e2e_fail "metadata: $report"
grep -q '^[EW]:' <<<"$report" && e2e_fail "metadata: $report"
# The screenshot that software centres show: 16:9, at least 620 pixels wide.
read -r width height < <(sed -n 's/.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$metadata")
[ "${width:-0}" -ge 620 ] && [ $((width * 9)) -eq $((height * 16)) ] ||
    e2e_fail "the metadata's screenshot is ${width:-?} x ${height:-?}, not 16:9 and at least 620 wide"

# The command line answers without a screen.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(HOME=$work/answers DISPLAY= "$prefix/bin/poker" --version)" = "Poker $version" ] ||
    e2e_fail "poker --version does not print the version"
HOME=$work/answers DISPLAY= "$prefix/bin/poker" --help | grep -q -- '--version' ||
    e2e_fail "poker --help does not list --version"

# The first start, in an English locale, from another folder than the player's own.
export HOME=$work/home LANG=en_US.UTF-8
folder=$HOME/.config/poker
mkdir -p "$work/elsewhere"
cd "$work/elsewhere"
POKER_BIN=$prefix/bin
e2e_start
class=$(grep '^StartupWMClass=' "$entry" | cut -d= -f2)
xdotool search --class "^$class\$" | grep -qx "$WINDOW" || e2e_fail "the window's class is not $class"
e2e_close_from_menu
grep -qx 'Language=2' "$folder/poker.ini" || e2e_fail "the first start in English did not keep Language=2"
grep -q '^\[Position\]' "$folder/poker.ini" || e2e_fail "the settings file was not written in $folder"
[ ! -e poker.ini ] || e2e_fail "the settings file was written in the folder the program was started from"

# The player's own deck, a copy of one of ours under another name, chosen in the settings file.
cp "$prefix/lib/poker/coloda01.col" "$folder/coloda09.col"
sed -i 's/^ColodaPath=.*/ColodaPath=coloda09.col/' "$folder/poker.ini"
e2e_start
sleep 2
[ "$(e2e_windows | wc -l)" -eq 1 ] || e2e_fail "a message box came up beside the window"
e2e_close_from_menu
grep -q '^ColodaPath=coloda09.col' "$folder/poker.ini" || e2e_fail "the player's deck was not kept"
echo "1 passed, 0 failed"
