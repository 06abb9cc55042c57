#!/usr/bin/env bash
# The card deck's file as the real program uses it: read once however many deals are played; not needed
# once read (removed during the game, the deals go on, without a message); and a small deck of huge
# pictures shown at a size that fits the table.
# Usage: deck_files.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Starts the program under strace, which notes every file it opens in opened.txt.
start_traced() {
    strace -f -e trace=openat -o opened.txt "$POKER_BIN/poker" &
    TRACER=$!
    for _ in $(seq 1 50); do
        GAME_PID=$(pgrep -P "$TRACER" | head -n 1 || true)
        [ -n "$GAME_PID" ] && break
        sleep 0.1
    done
    [ -n "$GAME_PID" ] || e2e_fail "the program did not start under strace"
    WINDOW=$(xdotool search --sync --onlyvisible --pid "$GAME_PID" | head -n 1)
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    xdotool windowfocus --sync "$WINDOW"
}

# A new game and a deal, by keys, and time for the cards to slide in and turn.
new_deal() {
    xdotool key F2
    sleep 0.5
    xdotool key Return
    sleep "${1:-2}"
}

# The player's own deck, beside the settings.
cp "$POKER_BIN/coloda00.col" coloda05.col
printf '[Settings]\nColodaPath=coloda05.col\nLanguage=2\n' >poker.ini
start_traced
for _ in 1 2 3; do
    new_deal
done
opened=$(grep 'coloda05\.col' opened.txt | grep -vc ENOENT || true)
[ "$opened" = 1 ] || e2e_fail "the deck's file was opened $opened times in three deals"

# The file removed: the next deals are dealt from the pictures in hand.
rm coloda05.col
for _ in 1 2; do
    new_deal
done
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the table closed when the deck's file was gone"
[ "$(e2e_windows | wc -l)" = 1 ] || e2e_fail "a message showed when the deck's file was gone"
e2e_shot removed.png
e2e_save removed.png deck-file-removed
# The player's row shows faces, mostly white card stock on the black table.
row=$(convert removed.png -crop "${WIDTH}x90+0+$((HEIGHT - 170))" -colorspace Gray -format '%[fx:mean]' info:)
awk -v mean="$row" 'BEGIN { exit !(mean > 0.3) }' || e2e_fail "no card faces after the file was gone: $row"
# Closed from its menu: strace ends with it.
e2e_click 20 9
sleep 0.5
xdotool key Up Return
for _ in $(seq 1 20); do
    kill -0 "$TRACER" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$GAME_PID" 2>/dev/null && { ps -o pid,stat,cmd -p "$GAME_PID" "$TRACER" >&2; e2e_shot stuck.png; e2e_save stuck.png stuck; e2e_fail "the program did not close from its menu"; }

# A deck of 4096 x 4096 pictures in a small file: red faces, blue backs.
convert -size 4096x4096 xc:'#d01010' face.png
convert -size 4096x4096 xc:'#1030d0' back.png
python3 - <<'PYTHON'
import zipfile
names = [rank + suit for rank in "2 3 4 5 6 7 8 9 10 J Q K A".split() for suit in "SCDH"] + ["JJ"]
with zipfile.ZipFile("coloda07.col", "w", zipfile.ZIP_DEFLATED) as deck:
    for number in range(1, 6):
        deck.write("back.png", "BK%d.png" % number)
    for name in names:
        deck.write("face.png", name + ".png")
PYTHON
[ "$(stat -c %s coloda07.col)" -lt 4000000 ] || e2e_fail "the deck of huge pictures is not small"
printf '[Settings]\nColodaPath=coloda07.col\nLanguage=2\n' >poker.ini
e2e_start
xdotool windowfocus --sync "$WINDOW"
xdotool key Return
sleep 10
e2e_shot huge.png
e2e_save huge.png deck-of-huge-pictures
# Every card lies on the table: the red faces and blue backs together take well under half the window, and
# the table shows between the rows and beside the cards.
cards=$(convert huge.png -fuzz 10% -fill black +opaque '#d01010' -fill white -opaque '#d01010' -format '%[fx:mean]' info:)
backs=$(convert huge.png -fuzz 10% -fill black +opaque '#1030d0' -fill white -opaque '#1030d0' -format '%[fx:mean]' info:)
awk -v f="$cards" -v b="$backs" 'BEGIN { exit !(f > 0.02 && b > 0.02 && f + b < 0.45) }' ||
    e2e_fail "huge cards do not fit the table: faces $cards, backs $backs of the window"
e2e_close_from_menu
