#!/usr/bin/env bash
# The two looks dialogs in the real program under a bare X server: the interface settings in Russian and
# in English, where choosing the third card back and OK gives the cards on the table that back; and the
# about box, which shows the table through its tinted glass and recomposes it when it is moved.
# Usage: dialogs.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

open_interface_dialog() {
    local before
    before=$(e2e_windows)
    e2e_click 20 9
    sleep 0.3
    xdotool key Right Down Return
    e2e_wait_dialog "$before"
}

e2e_start
e2e_press 4
sleep 2
e2e_shot dealt.png
back_before=$(e2e_pixel dealt.png 60 110)

open_interface_dialog
import -window root interface-ru.png
e2e_save interface-ru.png interface-russian
xdotool key Escape
sleep 0.5

e2e_click 20 9
sleep 0.3
xdotool key Right Down Down Down Right Down Return
sleep 0.5
open_interface_dialog
import -window root interface-en.png
e2e_save interface-en.png interface-english
# The third of the five back previews, in the dialog's top group; then OK, the default button.
xdotool mousemove --window "$DIALOG" 218 78 click 1
sleep 0.3
xdotool key Return
sleep 1
e2e_shot back3.png
e2e_save back3.png third-back
[ "$(e2e_pixel back3.png 60 110)" != "$back_before" ] || e2e_fail "the cards kept their back"

xdotool windowfocus --sync "$WINDOW"
before=$(e2e_windows)
xdotool key F1
e2e_wait_dialog "$before"
import -window root about.png
e2e_save about.png about
about_first=$(convert about.png -crop "40x40+$DIALOG_X+$DIALOG_Y" +repage -format '%#' info:)
xdotool windowmove "$DIALOG" $((DIALOG_X + 150)) $((DIALOG_Y + 120))
sleep 1
import -window root about-moved.png
e2e_save about-moved.png about-moved
about_moved=$(convert about-moved.png -crop "40x40+$((DIALOG_X + 150))+$((DIALOG_Y + 120))" +repage -format '%#' info:)
[ "$about_first" != "$about_moved" ] || e2e_fail "the about box did not recompose when moved"
# Its OK button, at the bottom right.
xdotool mousemove --window "$DIALOG" 293 196 click 1
sleep 0.5
e2e_windows | grep -q "^$DIALOG\$" && e2e_fail "the about box did not close"
kill "$GAME_PID"
echo "1 passed, 0 failed"
