#!/usr/bin/env bash
# Full screen under a real window manager (openbox): F11 fills the screen, Esc gives the window back at its
# place and size; a close in full screen keeps it and the window's own bounds, and the next start comes back
# in full screen.
# Usage: full_screen.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

e2e_start_openbox

screen=$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')
inside() {
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    echo "${WIDTH}x${HEIGHT}"
}
# Waits until the window's inside has the size, or fails with what it has.
wait_size() {
    for _ in $(seq 1 20); do
        [ "$(inside)" = "$1" ] && return 0
        sleep 0.25
    done
    e2e_fail "$2: the window is $(inside), not $1"
}

printf '[Settings]\nLanguage=2\n[Position]\nLeft=200\nTop=150\nWidth=640\nHeight=480\n' >poker.ini
e2e_start
wait_size 640x480 "at the start"
xdotool windowactivate --sync "$WINDOW" key F11
wait_size "$screen" "after F11"
e2e_shot full.png
e2e_save full.png full-screen
xdotool key Escape
wait_size 640x480 "after Esc"
xdotool key F11
wait_size "$screen" "after F11 again"
e2e_close_from_menu
grep -qx 'FullScreen=1' poker.ini || e2e_fail "the close did not keep full screen: $(cat poker.ini)"
grep -qx 'Width=640' poker.ini && grep -qx 'Height=480' poker.ini ||
    e2e_fail "the close kept the screen's size: $(cat poker.ini)"

e2e_start
wait_size "$screen" "at the start in full screen"
xdotool windowactivate --sync "$WINDOW" key F11
wait_size 640x480 "after leaving the full screen of the start"
e2e_close_from_menu
grep -qx 'FullScreen=0' poker.ini || e2e_fail "the close did not keep the window: $(cat poker.ini)"
echo "1 passed, 0 failed"
