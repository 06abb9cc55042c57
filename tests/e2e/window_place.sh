#!/usr/bin/env bash
# The window opens where it was closed: Left and Top in poker.ini are the corner of the window's frame, as
# they are written at the close and applied at the start. Without a window manager the frame is the window
# itself; under a real one (openbox) it has a border and a title bar, and five closes and starts in a row
# must not move it by their height.
# Usage: window_place.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# The corner of the window's frame on the screen: the inside's place less its place within its parent,
# which under a window manager is the frame and without one is the screen itself.
frame_corner() {
    local info absolute_x absolute_y relative_x relative_y
    info=$(xwininfo -id "$WINDOW")
    absolute_x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    absolute_y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    relative_x=$(sed -n 's/.*Relative upper-left X: *//p' <<<"$info")
    relative_y=$(sed -n 's/.*Relative upper-left Y: *//p' <<<"$info")
    if [ "$1" = framed ]; then
        echo "$((absolute_x - relative_x)),$((absolute_y - relative_y))"
    else
        echo "$absolute_x,$absolute_y"
    fi
}

saved_corner() {
    echo "$(sed -n 's/^Left=//p' poker.ini),$(sed -n 's/^Top=//p' poker.ini)"
}

printf '[Settings]\nLanguage=2\n[Position]\nLeft=200\nTop=150\nWidth=600\nHeight=450\n' >poker.ini

# starts_and_closes HOW TIMES: each start's frame at 200,150 and each close writes 200,150 back.
starts_and_closes() {
    for start in $(seq 1 "$2"); do
        e2e_start
        sleep 1
        [ "$(frame_corner "$1")" = 200,150 ] || e2e_fail "$1 start $start: the frame is at $(frame_corner "$1")"
        e2e_shot "$1-$start.png"
        e2e_close_from_menu
        [ "$(saved_corner)" = 200,150 ] || e2e_fail "$1 close $start: the file says $(saved_corner)"
    done
}

starts_and_closes unframed 2
e2e_start_openbox
starts_and_closes framed 5
e2e_save framed-5.png framed
echo "1 passed, 0 failed"
