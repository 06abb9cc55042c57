#!/usr/bin/env bash
# The cards fitting an 800 x 600 table in the real program under a bare X server, on a plain table colour:
# the dealt cards keep the gaps that the deck's own size has on the smallest window, between them and to
# the table's sides, on both rows; after a game lost and Yes to the question, no part of a card shows
# above the computer's row, nor after the window has grown and shrunk again; the next deal brings the
# cards back to their rows.
# Usage: fitted_cards.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
# A start money of 5: the ante takes it all, and a fold ends the game. The table's colour, 128,64,128, is
# in no card.
printf '[Settings]\nLanguage=2\nMaxMoney=5\nFitCards=1\nDeskTop=0\n[Gradient]\nDeskColor=8405120\n[Position]\nWidth=800\nHeight=600\n' >poker.ini
table_colour="128,64,128"
# The classic deck's cards are 71 pixels wide: (491 - 5 x 71) / 6 on the smallest window's table.
least_gap=22

# The table's top edge in the window: the first line of its red frame, down the column at x 8.
table_top() {
    convert "$1" -crop "1x80+8+0" +repage -depth 8 txt:- |
        sed -n 's/^0,\([0-9]*\): (255,0,0.*/\1/p' | head -n 1
}

# Fails unless the band above the computer's row (the table's top 40 pixels, inside the frame) shows only
# the table's colour.
band_clear() {
    local picture=$1 what=$2 top width band
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    e2e_shot "$picture"
    e2e_save "$picture" "$what"
    top=$(table_top "$picture")
    [ -n "$top" ] || e2e_fail "$what: no table frame found"
    width=$((WIDTH - 59))
    band=$(convert "$picture" -crop "$((width - 8))x34+4+$((top + 3))" +repage -format '%[fx:standard_deviation]' info:)
    [ "$band" = 0 ] || e2e_fail "$what: something shows above the computer's row (deviation $band)"
    [ "$(e2e_pixel "$picture" $((width / 2 + 20)) $((top + 20)))" = "$table_colour" ] ||
        e2e_fail "$what: the band above the computer's row is not the table's colour"
}

# Fails unless the line at Y shows five cards, with at least least_gap pixels from the table's left side
# to the first, between each two and from the last to the table's right side. The table begins at the
# window's left edge; its red frame, two pixels at either side, counts as table.
row_gaps() {
    local picture=$1 y=$2 what=$3 table_width=$4 verdict
    verdict=$(convert "$picture" -crop "${table_width}x1+0+$y" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),[0-9]*: (\([0-9]*,[0-9]*,[0-9]*\)).*/\1 \2/p' |
        awk -v colour="$table_colour" -v least="$least_gap" -v width="$table_width" '
            { card = $2 != colour && !($2 == "255,0,0" && ($1 < 2 || $1 >= width - 2)) }
            card && !inside { cards++; gap = $1 - right; if (gap < least) bad = bad " " gap " before card " cards }
            !card && inside { right = $1 }
            { inside = card }
            END {
                if (inside) right = width
                if (width - right < least) bad = bad " " width - right " after the last card"
                if (cards != 5) bad = bad " " cards " cards, not 5"
                print bad
            }')
    [ -z "$verdict" ] || e2e_fail "$what: gaps under $least_gap pixels or a wrong count:$verdict"
}

e2e_start
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || e2e_fail "the window is $WIDTH x $HEIGHT, not 800 x 600"
e2e_press 4
sleep 2
e2e_shot dealt.png
e2e_save dealt.png fitted-dealt
top=$(table_top dealt.png)
bottom=$((HEIGHT - 41))
table_width=$((WIDTH - 59))
# 30 pixels into each row: below the cards' rounded corners.
row_gaps dealt.png $((top + 40 + 30)) "the computer's row" "$table_width"
row_gaps dealt.png $((bottom - 40 - 30)) "the player's row" "$table_width"

# The player folds: the game is lost, and Yes to the question starts a new one.
# The question's box is titled like the table, so it is told by being new.
before=$(e2e_windows)
e2e_press 303
box=""
for _ in $(seq 1 50); do
    box=$(comm -13 <(echo "$before") <(e2e_windows) | head -n 1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || e2e_fail "no question came up when the game was lost"
sleep 0.5
import -window root question.png
e2e_save question.png fitted-question
xdotool windowfocus --sync "$box" key Return
sleep 1
[ "$(e2e_money)" = "5 0 5" ] || e2e_fail "after Yes the plates show $(e2e_money), not a new game's 5 0 5"
band_clear over.png fitted-game-over

# The window grows (the cards with it, to twice the deck's size) and shrinks again.
xdotool windowsize --sync "$WINDOW" 1100 750
sleep 1
band_clear grown.png fitted-grown
xdotool windowsize --sync "$WINDOW" 800 600
sleep 1
band_clear shrunk.png fitted-shrunk

# The next deal brings every card to its row.
e2e_press 4
sleep 2
e2e_shot again.png
e2e_save again.png fitted-dealt-again
row_gaps again.png $((top + 40 + 30)) "the computer's row of the next deal" "$table_width"
row_gaps again.png $((bottom - 40 - 30)) "the player's row of the next deal" "$table_width"
kill "$GAME_PID"
echo "1 passed, 0 failed"
