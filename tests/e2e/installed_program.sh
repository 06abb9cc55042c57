#!/usr/bin/env bash
# Installs the build into a temporary prefix and starts the installed launcher under a bare X server with a
# temporary home: the desktop entry and the metadata validate, the window comes up with every library
# found (the program's own, and a deck the player put in the per-user folder) and no message box beside
# it, and after a close from the File menu the settings file is in the per-user folder, not in the folder
# the player started from.
# Usage: installed_program.sh BUILD_FOLDER CMAKE
set -euo pipefail
unset QT_QPA_PLATFORM XDG_CONFIG_HOME
build=$(cd "$1" && pwd)
cmake=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for file in bin/poker lib/poker/poker lib/poker/langlib.dll lib/poker/coloda00.col lib/poker/dtop.dll \
    lib/poker/c53.dll lib/poker/README.md; do
    [ -f "$prefix/$file" ] || e2e_fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
    icon=$(find "$prefix/share/icons/hicolor/${size}x${size}/apps" -name '*.png')
    [ "$(convert "$icon" -format '%wx%h' info:)" = "${size}x${size}" ] || e2e_fail "no ${size}x${size} icon"
done
entry=$(find "$prefix/share/applications" -name '*.desktop')
report=$(desktop-file-validate "$entry" 2>&1) || e2e_fail "desktop entry: $report"
[ -z "$report" ] || e2e_fail "desktop entry: $report"
metadata=$(find "$prefix/share/metainfo" -name '*.metainfo.xml')
report=$(appstreamcli validate --no-net --pedantic "$metadata" 2>&1) || e2e_fail "metadata: $report"
grep -q '^[EWIP]:' <<<"$report" && e2e_fail "metadata: $report"

# The player's own deck, a copy of one of ours under another name, chosen in the settings file.
export HOME=$work/home
folder=$HOME/.config/poker
mkdir -p "$folder" "$work/elsewhere"
cp "$prefix/lib/poker/coloda01.col" "$folder/coloda09.col"
printf '[Settings]\nColodaPath=coloda09.col\n' >"$folder/poker.ini"

cd "$work/elsewhere"
POKER_BIN=$prefix/bin
e2e_start
sleep 2
[ "$(e2e_windows | wc -l)" -eq 1 ] || e2e_fail "a message box came up beside the window"
e2e_close_from_menu
grep -q '^ColodaPath=coloda09.col' "$folder/poker.ini" || e2e_fail "the settings file was not written in $folder"
grep -q '^\[Position\]' "$folder/poker.ini" || e2e_fail "the settings file was not written in $folder"
[ ! -e poker.ini ] || e2e_fail "the settings file was written in the folder the program was started from"
echo "1 passed, 0 failed"
