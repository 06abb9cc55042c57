#!/usr/bin/env bash
# The window while cards move: a resize that comes in the middle of a deal's animation lays the table out
# for the new size, and the cards that were on their way end in the new layout, where the next deal at
# that size puts them too; a New game asked for by a screen reader during a deal ends that deal once its
# animation is over; a close asked for in the middle of a deal (as a window manager's close button
# asks) closes the program, which writes its settings, and ends without an error.
# Usage: animation_window.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || e2e_fail "no session bus: run inside dbus-run-session"
printf '[Settings]\nLanguage=2\n' >poker.ini
e2e_start
xdotool windowfocus --sync "$WINDOW"
requests() {
    /usr/bin/python3 "$E2E_DIR/window_requests.py" "$@"
}

# The places of the ten cards once a deal is over, sorted (the animation ended, the computer may move).
dealt_places() {
    sleep 2
    requests cards "$GAME_PID" | sort
}

# The deal is dealt by its key and the window resized at once, while the cards slide in.
xdotool key Return windowsize "$WINDOW" 900 640
sleep 0.1
e2e_shot resized.png
e2e_save resized.png animation-resized-during-deal
resized_places=$(dealt_places)
[ "$(wc -l <<<"$resized_places")" = 10 ] || e2e_fail "after the deal the table shows these cards: $resized_places"
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$WIDTH x $HEIGHT" = "900 x 640" ] || e2e_fail "the window is $WIDTH x $HEIGHT, not 900 x 640"
e2e_shot dealt.png
e2e_save dealt.png animation-dealt-after-resize

# A new game and a deal at the same size: the cards come to the same places.
xdotool key F2
sleep 0.5
xdotool key Return
fresh_places=$(dealt_places)
[ "$resized_places" = "$fresh_places" ] ||
    e2e_fail "cards resized during the deal lie at $(tr '\n' ' ' <<<"$resized_places"), a deal at that size puts them at $(tr '\n' ' ' <<<"$fresh_places")"

# A New game that a screen reader asks for in the middle of a deal comes when the deal's animation is
# over, and ends that deal: the table offers a deal again, with the money of a new game.
xdotool key F2
sleep 0.5
requests deal-and-new-game "$GAME_PID"
sleep 2
shown=$(e2e_atspi names "push button" | tr '\n' ' ')
[ "$shown" = "Deal " ] || e2e_fail "after a New game during a deal the buttons read \"$shown\""
[ "$(e2e_money)" = "500 0 500" ] || e2e_fail "after a New game during a deal the plates read $(e2e_money)"

# A close in the middle of the next deal.
xdotool key F2
sleep 0.5
xdotool key Return
requests close "$WINDOW"
e2e_wait_exit "the program did not close during a deal"
grep -q '^Width=900$' poker.ini || e2e_fail "the settings written at the close lack the window's width: $(cat poker.ini)"
grep -q '^Language=2$' poker.ini || e2e_fail "the settings written at the close lost the language"
echo "closed during a deal; settings written"
