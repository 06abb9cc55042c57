# What the end-to-end tests share: they start the real program under a bare X server, play it with the
# mouse and keyboard through xdotool, and read what the window shows: pixels for the buttons and cards, and
# what a screen reader hears (the money plates, the names of cards and buttons) through the accessibility
# bus, AT-SPI. Sourced by the tests, which run inside xvfb-run; those that read through AT-SPI run inside
# dbus-run-session as well, which gives them a session bus of their own.

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Prepares a test: the program's folder from the first argument, the folder for pictures from the second
# (none: no pictures kept), and a fresh working folder, removed at the end, as the current directory. With a
# session bus, the accessibility bus starts on it and the program is told to speak to it.
e2e_begin() {
    unset QT_QPA_PLATFORM
    POKER_BIN=$(cd "$1" && pwd)
    E2E_PICTURES=${2:-}
    E2E_WORK=$(mktemp -d)
    trap e2e_end EXIT
    cd "$E2E_WORK"
    e2e_start_accessibility
}

# With a session bus, starts the accessibility bus on it and tells the program to speak to it.
E2E_A11Y_PID=""
e2e_start_accessibility() {
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
        E2E_A11Y_PID=$!
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    fi
}

# Waits up to TENTHS tenths of a second for the process PID to end, then forces it; it is reaped either way.
e2e_await_end() {
    local pid=$1 tenths=$2
    for _ in $(seq 1 "$tenths"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# What a test leaves running or on disk goes at its end. A game told to end (kill sends SIGTERM) closes as
# a window would and writes its files on the way out: it is given time for that before its folder goes.
e2e_end() {
    if [ -n "${GAME_PID:-}" ]; then
        e2e_await_end "$GAME_PID" 100
    fi
    if [ -n "$E2E_OPENBOX_PID" ]; then
        kill "$E2E_OPENBOX_PID" 2>/dev/null || true
    fi
    e2e_stop_accessibility
    rm -rf "$E2E_WORK"
}

# Starts a real window manager (openbox) for the rest of the test; it is stopped at the end with the rest.
E2E_OPENBOX_PID=""
e2e_start_openbox() {
    openbox >/dev/null 2>&1 &
    E2E_OPENBOX_PID=$!
    sleep 1
}

e2e_stop_accessibility() {
    if [ -n "$E2E_A11Y_PID" ]; then
        kill "$E2E_A11Y_PID" 2>/dev/null || true
    fi
}

# Asks the running program through AT-SPI (see atspi.py for the commands).
e2e_atspi() {
    /usr/bin/python3 "$E2E_DIR/atspi.py" "$GAME_PID" "$@"
}

# Keeps a picture as NAME.png in the folder for pictures, when there is one.
e2e_save() {
    [ -n "$E2E_PICTURES" ] && mkdir -p "$E2E_PICTURES" && cp "$1" "$E2E_PICTURES/$2.png"
    return 0
}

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

# Waits up to 10 s for the program to end; fails with MESSAGE when it does not end, and when it ends with
# an error.
e2e_wait_exit() {
    for _ in $(seq 1 20); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "$1"
    wait "$GAME_PID" || e2e_fail "the program ended with an error"
}

# Closes the program from the last item of its File menu and waits for it to end.
e2e_close_from_menu() {
    e2e_click 20 9
    sleep 0.5
    xdotool key Up Return
    e2e_wait_exit "the program did not close from its menu"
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

# Whether the action button whose left edge is at X shows: a hidden button leaves the panel's even grey,
# a shown one has a frame and a caption. Buttons: deal 4, bet or raise 104, check or call 204, fold 303,
# draw 403; each 99 x 32, 5 pixels below the top of the 41-pixel button panel.
e2e_button_shown() {
    local picture=$1 left=$2 top=$((HEIGHT - 41 + 5))
    [ "$(convert "$picture" -crop "95x28+$((left + 2))+$((top + 2))" +repage -format '%[fx:standard_deviation > 0]' info:)" = 1 ]
}

# A click as a hand makes it: the pointer comes from elsewhere, so that the control under it sees it enter,
# and leaves again, so that a button shown later under it does not take its hot look, which the checks of
# e2e_button_shown do not know.
e2e_click() {
    xdotool mousemove --window "$WINDOW" 1 1 sleep 0.1 mousemove --window "$WINDOW" "$1" "$2" sleep 0.1 click 1 \
        sleep 0.1 mousemove --window "$WINDOW" 1 1
}

# Waits until a pop-up menu of the program shows (a second window of its own), for at most five seconds.
e2e_wait_popup() {
    for _ in $(seq 1 50); do
        [ "$(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l)" -gt 1 ] && return 0
        sleep 0.1
    done
    e2e_fail "the pop-up menu did not open"
}

# The program's visible windows (the table has native children of its own), one number a line, sorted.
e2e_windows() {
    xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | sort
}

# The program's window that was not among the given ones, once it shows: sets DIALOG, DIALOG_X, DIALOG_Y.
# The table's own native parts carry its title and are passed over; of the others the largest counts.
# Usage: before=$(e2e_windows); (the action that opens it); e2e_wait_dialog "$before"
e2e_wait_dialog() {
    local window area largest table_title
    table_title=$(xdotool getwindowname "$WINDOW")
    DIALOG=""
    for _ in $(seq 1 100); do
        largest=0
        for window in $(comm -13 <(echo "$1") <(e2e_windows)); do
            [ "$(xdotool getwindowname "$window" 2>/dev/null)" != "$table_title" ] || continue
            eval "$(xdotool getwindowgeometry --shell "$window" | sed 's/^/CANDIDATE_/')"
            area=$((CANDIDATE_WIDTH * CANDIDATE_HEIGHT))
            if [ "$area" -gt "$largest" ]; then
                largest=$area
                DIALOG=$window
            fi
        done
        [ -n "$DIALOG" ] && break
        sleep 0.1
    done
    [ -n "$DIALOG" ] || e2e_fail "no dialog showed"
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$DIALOG" | sed 's/^/DIALOG_/')"
}

# Clicks the action button whose left edge is at X.
e2e_press() {
    e2e_click "$(($1 + 50))" "$((HEIGHT - 20))"
}

# The three amounts on the money plates of the right-hand panel, top to bottom: the computer's money, the
# bank, the player's money, as the plates tell a screen reader.
e2e_money() {
    e2e_atspi plates
}

# Keeps the build folder's install_manifest.txt, the list of installed files that an uninstall goes by, as
# it is whatever a test installs: e2e_keep_install_manifest BUILD_FOLDER first, e2e_restore_install_manifest
# when the test ends.
e2e_keep_install_manifest() {
    E2E_MANIFEST=$1/install_manifest.txt
    E2E_MANIFEST_COPY=$(mktemp)
    if [ -f "$E2E_MANIFEST" ]; then
        cp -p "$E2E_MANIFEST" "$E2E_MANIFEST_COPY"
    else
        rm "$E2E_MANIFEST_COPY"
    fi
}

e2e_restore_install_manifest() {
    if [ -f "$E2E_MANIFEST_COPY" ]; then
        mv "$E2E_MANIFEST_COPY" "$E2E_MANIFEST"
    else
        rm -f "$E2E_MANIFEST"
    fi
}
