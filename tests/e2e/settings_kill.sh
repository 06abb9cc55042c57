#!/usr/bin/env bash
# A game that ends other than by its close keeps what it counted and what was chosen: the record is on disk
# as soon as it counts (a deal dealt survives even kill -KILL), and kill -TERM writes every setting as the
# close does, also with a dialog open; so does the end that a lost X server forces on the program.
# Usage: settings_kill.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
printf '[Settings]\nLanguage=2\n' >poker.ini

# A deal, then a kill that no program can catch: the deal is counted in the file.
e2e_start
e2e_press 4
sleep 2
e2e_shot dealt.png
e2e_save dealt.png dealt-before-kill
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
grep -qx 'DealsPlayed=1' poker.ini || e2e_fail "the deal was not counted in the file: $(cat poker.ini)"
grep -qx 'GamesPlayed=1' poker.ini || e2e_fail "the game was not counted in the file: $(cat poker.ini)"

# A resize and an open dialog (Help > About), then kill -TERM: the program ends at once, without an error,
# and the file has the new size.
e2e_start
xdotool windowsize "$WINDOW" 700 500
sleep 1
before=$(e2e_windows)
xdotool windowfocus --sync "$WINDOW" key F1
e2e_wait_dialog "$before"
kill -TERM "$GAME_PID"
e2e_wait_exit "the program did not end on SIGTERM"
grep -qx 'Width=700' poker.ini || e2e_fail "SIGTERM did not write the width: $(cat poker.ini)"
grep -qx 'Height=500' poker.ini || e2e_fail "SIGTERM did not write the height: $(cat poker.ini)"
grep -qx 'DealsPlayed=1' poker.ini || e2e_fail "SIGTERM lost the record: $(cat poker.ini)"
# An X server of its own, which goes away under the game: the program ends, with the new size written.
exec 3>display
Xvfb -displayfd 3 -screen 0 1024x768x24 >/dev/null 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 1 50); do
    [ -s display ] && break
    sleep 0.1
done
[ -s display ] || e2e_fail "no X server of its own started"
own_display=:$(cat display)
DISPLAY=$own_display e2e_start
DISPLAY=$own_display xdotool windowsize "$WINDOW" 640 480
sleep 1
kill "$server"
for _ in $(seq 1 20); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the program did not end without its X server"
wait "$GAME_PID" 2>/dev/null || true
grep -qx 'Width=640' poker.ini || e2e_fail "the lost X server lost the width: $(cat poker.ini)"
grep -qx 'DealsPlayed=1' poker.ini || e2e_fail "the lost X server lost the record: $(cat poker.ini)"
echo "1 passed, 0 failed"
