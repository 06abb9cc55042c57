#!/usr/bin/env bash
# A game that ends other than by its close keeps what it counted and what was chosen: the record is on disk
# as soon as it counts (a deal dealt survives even kill -KILL), and kill -TERM writes every setting as the
# close does, also with a dialog open.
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
echo "1 passed, 0 failed"
