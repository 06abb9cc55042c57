#!/usr/bin/env bash
# The settings file of the real program under a bare X server. Started in a fresh folder without one, a
# deal played by clicks and closed from the menu, the program writes every setting with its default in
# the file's order, then the player's record: one game, one deal, and one way the deal ended. Started from
# a copy of its folder without langlib.dll, it says "langlib.dll not found" (read through AT-SPI), ends once
# that is answered, and still writes the file, with an empty record.
# Usage: settings_file.sh PROGRAM_FOLDER
set -euo pipefail
unset QT_QPA_PLATFORM
program=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"

e2e_start_accessibility
work=$(mktemp -d)
trap 'e2e_stop_accessibility; rm -rf "$work"' EXIT

defaults='[Settings]
BGround=1
MaxMoney=500
Language=1
Jokers=1
Sort=1
Cycles=2
DeskTop=0
Rules=367
DTDLL=dtop.dll
ColodaPath=coloda00.col
FitCards=0
[Gradient]
GStart=0
GFin=0
RBright=0
DeskColor=0
[Fontc]
DColor=32768
PColor=65535
[Position]
Left=100
Top=50
Width=600
Height=450
State=0'
no_record='[Record]
GamesPlayed=0
GamesWon=0
GamesLost=0
DealsPlayed=0
ShowdownsWon=0
ShowdownsLost=0
ShowdownsTied=0
PlayerFolded=0
ComputerFolded=0
TwoChecks=0
BiggestBank=0
BestHand='

# The value of a key of the [Record] section of the settings file.
record_value() {
    sed -n '/^\[Record\]/,$p' poker.ini | sed -n "s/^$1=//p"
}

# One deal: the deal button, then check or call and the draw until the deal button is back.
play_one_deal() {
    e2e_press 4
    sleep 2
    for _ in $(seq 1 30); do
        e2e_shot now.png
        if e2e_button_shown now.png 4; then
            return 0
        elif e2e_button_shown now.png 403; then
            e2e_press 403
        elif e2e_button_shown now.png 204; then
            e2e_press 204
        fi
        sleep 2
    done
    e2e_fail "the deal did not come to an end"
}

mkdir "$work/first"
cd "$work/first"
POKER_BIN=$program
e2e_start
play_one_deal
e2e_close_from_menu
[ "$(sed '/^\[Record\]/,$d' poker.ini)" = "$defaults" ] ||
    e2e_fail "the settings file differs from the defaults: $(diff <(echo "$defaults") poker.ini)"
[ "$(record_value GamesPlayed) $(record_value DealsPlayed)" = "1 1" ] || e2e_fail "the record: $(cat poker.ini)"
endings=0
for key in ShowdownsWon ShowdownsLost ShowdownsTied PlayerFolded ComputerFolded TwoChecks; do
    endings=$((endings + $(record_value $key)))
done
[ "$endings" = 1 ] || e2e_fail "the deal ended $endings times in the record: $(cat poker.ini)"

# A copy of the program's folder without the string library.
mkdir "$work/copy" "$work/second"
cp "$program/poker" "$program"/*.col "$program"/*.dll "$work/copy/"
rm "$work/copy/langlib.dll"
cd "$work/second"
POKER_BIN=$work/copy
e2e_start
box=""
for _ in $(seq 1 20); do
    for window in $(e2e_windows); do
        [ "$window" != "$WINDOW" ] && box=$window
    done
    [ -n "$box" ] && break
    sleep 0.5
done
[ -n "$box" ] || e2e_fail "no message came up"
text=$(e2e_atspi text label | tr '\n' ' ')
grep -q 'langlib.dll not found' <<<"$text" || e2e_fail "the message says \"$text\""
xdotool windowfocus --sync "$box" key Return
e2e_wait_exit "the program did not end after the message"
[ "$(cat poker.ini)" = "$defaults
$no_record" ] || e2e_fail "the settings file was not written: $(cat poker.ini)"
echo "1 passed, 0 failed"
