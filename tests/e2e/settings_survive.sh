#!/usr/bin/env bash
# The player's choices survive a restart: in the real program under a bare X server, switch to English and
# back in the middle of a deal, change the start money in the rules dialog, pick a background from the
# table's pop-up menu and then from the main menu, switch to English, resize the window and close it. The
# next start comes back in English, with the new start money, the same background and the same size.
# Usage: settings_survive.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Opens the "Setting" menu (the second of the menu bar) from the first one, whose first item the keyboard
# then holds, and goes down to its Nth item.
open_settings_item() {
    e2e_click 20 9
    sleep 0.3
    xdotool key Right
    sleep 0.2
    for _ in $(seq 2 "$1"); do xdotool key Down; done
}

# Chooses a language from the "Setting" menu's language submenu: 1 Russian, 2 English.
choose_language() {
    open_settings_item 4
    xdotool key Right
    [ "$1" -eq 2 ] && xdotool key Down
    xdotool key Return
    sleep 0.5
}

e2e_start
[ "$(xdotool getwindowname "$WINDOW")" = "Покер" ] || e2e_fail "the first start is not in Russian"
e2e_press 4
sleep 2

choose_language 2
[ "$(xdotool getwindowname "$WINDOW")" = "Poker" ] || e2e_fail "the switch to English left the title"
e2e_shot english.png
e2e_save english.png english-mid-deal
before=$(e2e_money)
choose_language 1
[ "$(xdotool getwindowname "$WINDOW")" = "Покер" ] || e2e_fail "the switch back to Russian left the title"
e2e_shot russian.png
e2e_save russian.png russian-mid-deal
[ "$(e2e_money)" = "$before" ] || e2e_fail "the language switch changed the money: $before"

# The rules dialog: from the OK button, three tabs reach the first start money item, three steps down the
# last one (1000), which the space bar chooses; Return is OK. A game is under way, so the question comes:
# Yes.
open_settings_item 1
xdotool key Return
sleep 1
xdotool key Tab Tab Tab Down Down Down space
sleep 0.2
xdotool key Return
sleep 0.8
xdotool key Return
sleep 1
e2e_shot rules.png
e2e_save rules.png new-rules
[ "$(e2e_money)" = "1000 0 1000" ] || e2e_fail "new start money shows $(e2e_money)"

# The table's pop-up menu: the gradient (its ninth item); then "BG 3" from the main menu's backgrounds.
xdotool mousemove --window "$WINDOW" 300 200 click 3
sleep 0.5
for _ in $(seq 1 9); do xdotool key Down; done
xdotool key Return
sleep 0.5
open_settings_item 3
xdotool key Right Down Down Down Return
sleep 1

# The other deck: the interface settings' "Other..." of the card decks, the file chooser (in the program's
# folder, showing the decks) takes the name, and OK.
before=$(e2e_windows)
open_settings_item 2
xdotool key Return
e2e_wait_dialog "$before"
interface=$DIALOG
before=$(e2e_windows)
xdotool mousemove --window "$interface" 384 281 click 1
e2e_wait_dialog "$before"
# Without a window manager a new window gets the keyboard only when it is given it.
xdotool windowfocus --sync "$DIALOG"
xdotool type coloda01.col
xdotool key Return
sleep 1
# Its OK button, at the bottom left.
xdotool mousemove --window "$interface" 108 322 click 1
sleep 1
e2e_press 4
sleep 2
e2e_shot deck.png
e2e_save deck.png other-deck
# The middle of the computer's first card, its back: the same picture wherever the card lies.
back_middle() { e2e_pixel "$1" "$(((WIDTH - 59 - 5 * 71) / 6 + 35))" 106; }
deck_back=$(back_middle deck.png)

choose_language 2
xdotool windowsize "$WINDOW" 700 500
xdotool windowmove "$WINDOW" 40 30
sleep 1
e2e_shot left.png
e2e_save left.png as-left
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
table_pixel=$(e2e_pixel left.png $((WIDTH - 59 - 15)) $((HEIGHT / 2)))
[ "$table_pixel" != "0,0,0" ] || e2e_fail "the table shows no picture background"

e2e_click 20 9
sleep 0.3
xdotool key Up Return
wait "$GAME_PID" || e2e_fail "the program ended with an error"
grep -q '^DeskTop=3' poker.ini || e2e_fail "the background was not kept: $(cat poker.ini)"
grep -q '^ColodaPath=coloda01.col' poker.ini || e2e_fail "the deck was not kept: $(cat poker.ini)"

e2e_start
[ "$(xdotool getwindowname "$WINDOW")" = "Poker" ] || e2e_fail "the restart is not in English"
[ "$WIDTH x $HEIGHT" = "700 x 500" ] || e2e_fail "the restart has the size $WIDTH x $HEIGHT"
[ "$X,$Y" = "40,30" ] || e2e_fail "the restart is at $X,$Y"
e2e_shot again.png
e2e_save again.png restarted
[ "$(e2e_pixel again.png $((WIDTH - 59 - 15)) $((HEIGHT / 2)))" = "$table_pixel" ] || e2e_fail "the restart shows another background"
[ "$(e2e_money)" = "1000 0 1000" ] || e2e_fail "the restart starts with $(e2e_money)"
e2e_press 4
sleep 2
e2e_shot dealt-again.png
e2e_save dealt-again.png restarted-deal
[ "$(back_middle dealt-again.png)" = "$deck_back" ] || e2e_fail "the restart deals with another back"
kill "$GAME_PID"
echo "1 passed, 0 failed"
