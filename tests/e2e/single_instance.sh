#!/usr/bin/env bash
# One game per folder: a second start where a game runs brings that game's window back (here from
# minimised, under a real window manager, openbox) and ends without a window of its own; a game that was
# killed leaves a lock that does not keep the next start from running; a game in another folder runs
# beside the first.
# Usage: single_instance.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_openbox
printf '[Settings]\nLanguage=2\n' >poker.ini

visible() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -qx "$2"; }

e2e_start
first=$GAME_PID
first_window=$WINDOW
xdotool windowminimize --sync "$WINDOW"
visible "$first" "$first_window" && e2e_fail "the window did not minimise"

"$POKER_BIN/poker" &
GAME_PID=$!
e2e_wait_exit "the second start in the folder keeps running"
GAME_PID=$first
for _ in $(seq 1 20); do
    visible "$first" "$first_window" && break
    sleep 0.25
done
visible "$first" "$first_window" || e2e_fail "the second start did not bring the first window back"
e2e_shot shown.png
e2e_save shown.png shown-again
kill -0 "$first" || e2e_fail "the first game ended"

# Another folder is another game.
mkdir other
(cd other && printf '[Settings]\nLanguage=2\n' >poker.ini && exec "$POKER_BIN/poker") &
other=$!
xdotool search --sync --onlyvisible --pid "$other" >/dev/null
kill -0 "$other" || e2e_fail "a game in another folder did not run"
kill "$other"

# A game killed leaves its lock behind; the next start takes it over and shows its window.
kill -KILL "$first"
wait "$first" 2>/dev/null || true
# xdotool stops at a window that goes while it looks through them: the killed game's first.
for _ in $(seq 1 20); do
    xwininfo -id "$first_window" >/dev/null 2>&1 || break
    sleep 0.25
done
sleep 1
[ -e poker.lock ] || e2e_fail "the killed game left no lock to take over"
e2e_start
kill -0 "$GAME_PID" || e2e_fail "the start after a killed game did not run"
e2e_close_from_menu
echo "1 passed, 0 failed"
