# What the end-to-end tests share: they start the real program under a bare X server, play it with the
# mouse and keyboard through xdotool, and read what the window shows: pixels for the buttons and cards,
# text recognition for the money plates. Sourced by the tests, which run inside xvfb-run.

e2e_fail() {
    echo "FAIL: $*" >&2
    [ -n "${GAME_PID:-}" ] && kill "$GAME_PID" 2>/dev/null
    exit 1
}

# Starts the program in the current folder and waits for its window; sets GAME_PID, WINDOW, WIDTH, HEIGHT.
e2e_start() {
    "$POKER_BIN/poker" &
    GAME_PID=$!
    WINDOW=$(xdotool search --sync --onlyvisible --pid "$GAME_PID" | head -n 1)
    [ -n "$WINDOW" ] || e2e_fail "no window appeared"
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
}

# Closes the program from the last item of its File menu and waits for it to end; fails when it does not
# end, or ends with an error.
e2e_close_from_menu() {
    e2e_click 20 9
    sleep 0.5
    xdotool key Up Return
    for _ in $(seq 1 20); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the program did not close from its menu"
    wait "$GAME_PID" || e2e_fail "the program ended with an error"
}

# The visible windows of the program, one a line.
e2e_windows() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null || true
}

# A picture of the window now, as FILE.
e2e_shot() {
    import -window "$WINDOW" "$1"
}

# The colour of one pixel of a picture, as "r,g,b".
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Whether the action button whose left edge is at X shows: a hidden button leaves the panel's even grey.
# Buttons: deal 4, bet or raise 104, check or call 204, fold 303, draw 403.
e2e_button_shown() {
    local picture=$1 left=$2 top=$((HEIGHT - 41 + 5))
    [ "$(e2e_pixel "$picture" "$((left + 1))" "$((top + 16))")" != "$(e2e_pixel "$picture" "$((left + 50))" "$((top - 3))")" ]
}

# A click as a hand makes it: the pointer comes from elsewhere, so that the control under it sees it enter,
# and leaves again, so that a button shown later under it does not take its hot look, which the checks of
# e2e_button_shown do not know.
e2e_click() {
    xdotool mousemove --window "$WINDOW" 1 1 sleep 0.1 mousemove --window "$WINDOW" "$1" "$2" sleep 0.1 click 1 \
        sleep 0.1 mousemove --window "$WINDOW" 1 1
}

# Clicks the action button whose left edge is at X.
e2e_press() {
    e2e_click "$(($1 + 50))" "$((HEIGHT - 20))"
}

# The three amounts on the money plates of the right-hand panel, top to bottom: the computer's money, the
# bank, the player's money. The plates are the black runs down a column inside their left edge.
# The number on one money plate: its light digits made dark on white, enlarged, then read. (Twice the size
# and a threshold at half the grey read the plates of many saved games best: larger or darker, a 5 came out
# as a 9 and 25 as 29.)
e2e_read_plate() {
    local picture=$1 area=$2 border=$3 mode=$4
    convert "$picture" -crop "$area" +repage -colorspace gray -negate -resize 200% -threshold 50% \
        -bordercolor white -border "$border" "$picture.plate.png"
    tesseract "$picture.plate.png" - --psm "$mode" -c tessedit_char_whitelist=-0123456789 2>/dev/null |
        tr -cd -- '-0-9'
    rm -f "$picture.plate.png"
}

e2e_money() {
    local picture=$1 panel=$((WIDTH - 59)) amounts="" run
    local runs
    runs=$(convert "$picture" -crop "1x${HEIGHT}+$((panel + 9))+0" +repage -depth 8 txt:- | tail -n +2 |
        awk '{ black = ($0 ~ /#000000/) }
             black && start < 0 { start = NR - 1 }
             !black && start >= 0 { if (NR - 1 - start >= 10) print start ":" NR - 1; start = -1 }
             BEGIN { start = -1 }')
    for run in $runs; do
        # Inside the plate's yellow frame only, so that the frame is not read as a digit. A lone digit reads
        # better as a word than as a line.
        local top=$((${run%:*} + 2)) bottom=$((${run#*:} - 2)) text
        text=$(e2e_read_plate "$picture" "47x$((bottom - top))+$((panel + 6))+${top}" 20 7)
        [ -n "$text" ] || text=$(e2e_read_plate "$picture" "47x$((bottom - top))+$((panel + 6))+${top}" 40 8)
        amounts="$amounts $text"
    done
    echo $amounts
}
