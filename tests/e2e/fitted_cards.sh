#!/usr/bin/env bash
# The cards fitting an 800 x 600 table in the real program under a bare X server, on a plain table colour:
# the money panel, the button panel and the rows' distance from the table's edges grow in the same step as
# the cards; the dealt cards keep the gaps that the deck's own size has on the smallest window, between
# them and to the table's sides, on both rows; after a game lost and Yes to the question, no part of a card
# shows above the computer's row, nor after the window has grown (the panels with it) and shrunk again; the
# next deal brings the cards back to their rows.
# Usage: fitted_cards.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
# A start money of 5: the ante takes it all, and a fold ends the game. The table's colour, 128,64,128, is
# in no card.
printf '[Settings]\nLanguage=2\nMaxMoney=5\nFitCards=1\nDeskTop=0\n[Gradient]\nDeskColor=8405120\n[Position]\nWidth=800\nHeight=600\n' >poker.ini
table_colour="128,64,128"
# The classic deck's cards are 71 pixels wide: (491 - 5 x 71) / 6 on the smallest window's table.
card_width=71
least_gap=22

# A designed length at the table's scale in percent, rounded with halves to even as the program does.
grown() {
    awk -v designed="$1" -v percent="$2" 'BEGIN { printf "%.0f\n", designed * percent / 100 }'
}

# The table's edges in the window, from its red frame: the first line down the column at x 8, and the last
# across the line just below the top and down that column.
red_lines() {
    sed -n 's/^\([0-9]*\),\([0-9]*\): (255,0,0.*/\1 \2/p'
}
table_top() {
    convert "$1" -crop "1x80+8+0" +repage -depth 8 txt:- | red_lines | head -n 1 | cut -d' ' -f2
}
table_edges() {
    local picture=$1 top
    top=$(table_top "$picture")
    [ -n "$top" ] || e2e_fail "$picture: no table frame found"
    TABLE_TOP=$top
    TABLE_RIGHT=$(($(convert "$picture" -crop "${WIDTH}x1+0+$((top + 4))" +repage -depth 8 txt:- | red_lines | tail -n 1 | cut -d' ' -f1) + 1))
    TABLE_BOTTOM=$(($(convert "$picture" -crop "1x${HEIGHT}+8+0" +repage -depth 8 txt:- | red_lines | tail -n 1 | cut -d' ' -f2) + 1))
}

# The scale of the table in percent, from the money panel's width beside it: the step of the cards whose
# grown panel has that width; fails unless the button panel has grown in the same step.
table_scale() {
    local what=$1 panel=$((WIDTH - TABLE_RIGHT)) percent
    SCALE=""
    for percent in 100 125 150 175 200; do
        [ "$(grown 59 $percent)" = "$panel" ] && SCALE=$percent
    done
    [ -n "$SCALE" ] || e2e_fail "$what: a money panel $panel pixels wide is 59 at no scale of the cards"
    [ $((HEIGHT - TABLE_BOTTOM)) = "$(grown 41 "$SCALE")" ] ||
        e2e_fail "$what: the button panel is $((HEIGHT - TABLE_BOTTOM)) pixels high, not 41 at $SCALE %"
}

# Fails unless the band above the computer's row (the table's top 40 pixels, inside the frame) shows only
# the table's colour.
band_clear() {
    local picture=$1 what=$2 band
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    e2e_shot "$picture"
    e2e_save "$picture" "$what"
    table_edges "$picture"
    band=$(convert "$picture" -crop "$((TABLE_RIGHT - 8))x34+4+$((TABLE_TOP + 3))" +repage -format '%[fx:standard_deviation]' info:)
    [ "$band" = 0 ] || e2e_fail "$what: something shows above the computer's row (deviation $band)"
    [ "$(e2e_pixel "$picture" $((TABLE_RIGHT / 2 + 20)) $((TABLE_TOP + 20)))" = "$table_colour" ] ||
        e2e_fail "$what: the band above the computer's row is not the table's colour"
}

# Fails unless the line at Y shows five cards, each as wide as the deck's card at the table's scale, with
# at least least_gap pixels from the table's left side to the first, between each two and from the last
# to the table's right side. The table begins at the window's left edge; its red frame, two pixels at
# either side, counts as table.
row_gaps() {
    local picture=$1 y=$2 what=$3 table_width=$4 verdict
    verdict=$(convert "$picture" -crop "${table_width}x1+0+$y" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),[0-9]*: (\([0-9]*,[0-9]*,[0-9]*\)).*/\1 \2/p' |
        awk -v colour="$table_colour" -v least="$least_gap" -v width="$table_width" -v card_width="$(grown $card_width "$SCALE")" '
            { card = $2 != colour && !($2 == "255,0,0" && ($1 < 2 || $1 >= width - 2)) }
            card && !inside { cards++; left = $1; gap = $1 - right; if (gap < least) bad = bad " " gap " before card " cards }
            !card && inside { right = $1; if (right - left != card_width) bad = bad " card " cards " " right - left " wide" }
            { inside = card }
            END {
                if (inside) right = width
                if (width - right < least) bad = bad " " width - right " after the last card"
                if (cards != 5) bad = bad " " cards " cards, not 5"
                print bad
            }')
    [ -z "$verdict" ] || e2e_fail "$what: gaps under $least_gap pixels, cards not $(grown $card_width "$SCALE") wide or a wrong count:$verdict"
}

# Clicks the action button whose designed left edge is at X, where the table's scale has put it.
press_grown() {
    e2e_click "$(grown $(($1 + 50)) "$SCALE")" "$((HEIGHT - $(grown 20 "$SCALE")))"
}

# Both rows of a dealt picture: their tops the grown distance from the table's edges, 30 pixels into each
# (below the cards' rounded corners).
rows_fit() {
    local picture=$1 what=$2 margin
    table_edges "$picture"
    table_scale "$what"
    margin=$(grown 40 "$SCALE")
    row_gaps "$picture" $((TABLE_TOP + margin + 30)) "the computer's row$what" "$TABLE_RIGHT"
    row_gaps "$picture" $((TABLE_BOTTOM - margin - 30)) "the player's row$what" "$TABLE_RIGHT"
}

e2e_start
[ "$WIDTH" = 800 ] && [ "$HEIGHT" = 600 ] || e2e_fail "the window is $WIDTH x $HEIGHT, not 800 x 600"
e2e_shot start.png
table_edges start.png
table_scale "before the deal"
[ "$SCALE" -gt 100 ] || e2e_fail "the table has not grown with the cards at 800 x 600"
press_grown 4
sleep 2
e2e_shot dealt.png
e2e_save dealt.png fitted-dealt
rows_fit dealt.png ""

# The player folds: the game is lost, and Yes to the question starts a new one.
# The question's box is titled like the table, so it is told by being new.
before=$(e2e_windows)
press_grown 303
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

# The window grows (the cards with it, to twice the deck's size, and the panels) and shrinks again.
xdotool windowsize --sync "$WINDOW" 1020 740
sleep 1
band_clear grown.png fitted-grown
table_scale "grown to 1020 x 740"
[ "$SCALE" = 200 ] || e2e_fail "grown to 1020 x 740 the table is at $SCALE %, not 200 %"
xdotool windowsize --sync "$WINDOW" 800 600
sleep 1
band_clear shrunk.png fitted-shrunk
table_scale "shrunk to 800 x 600"

# The next deal brings every card to its row.
press_grown 4
sleep 2
e2e_shot again.png
e2e_save again.png fitted-dealt-again
rows_fit again.png " of the next deal"
kill "$GAME_PID"
echo "1 passed, 0 failed"
