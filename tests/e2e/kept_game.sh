#!/usr/bin/env bash
# The game kept between runs in the real program: with Keep the game on, SIGTERM in the middle of a deal
# keeps the game as it stood before that deal's ante; the next start goes on with it, and says so; a close
# from the menu keeps it again. The record counts the game once.
# Usage: kept_game.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
printf '[Settings]\nLanguage=2\nKeepGame=1\n' >poker.ini

kept() {
    sed -n '/^\[Game\]$/,/^\[/p' poker.ini | grep -v '^\[' | tr '\n' ' ' | sed 's/ $//'
}

# A deal, a raise of 25 on the table, and SIGTERM before the computer answers.
e2e_start
e2e_press 4
sleep 2
xdotool windowfocus --sync "$WINDOW" key b 5
[ "$(e2e_money)" = "495 35 470" ] || e2e_fail "after the ante and a raise of 25 the plates read $(e2e_money)"
kill -TERM "$GAME_PID"
e2e_wait_exit "the program did not end on SIGTERM"
[ "$(kept)" = "Kept=1 PlayerMoney=500 ComputerMoney=500 Bank=0 PlayerOpensNext=1" ] ||
    e2e_fail "SIGTERM kept the game as $(kept)"
grep -qx 'GamesPlayed=1' poker.ini || e2e_fail "the game was not counted: $(cat poker.ini)"

# The next start goes on with that game, and a deal in it counts no second game.
e2e_start
[ "$(e2e_money)" = "500 0 500" ] || e2e_fail "the kept game starts with $(e2e_money)"
e2e_atspi text label | grep -qx 'The game goes on: you 500, computer 500, bank 0' ||
    e2e_fail "the start does not say the game goes on: $(e2e_atspi text label | tr '\n' '/')"
e2e_shot goes-on.png
e2e_save goes-on.png kept-game-goes-on
e2e_press 4
sleep 2
e2e_close_from_menu
grep -qx 'GamesPlayed=1' poker.ini || e2e_fail "the kept game was counted again: $(cat poker.ini)"
grep -qx 'DealsPlayed=2' poker.ini || e2e_fail "the deal of the kept game was not counted: $(cat poker.ini)"
[ "$(kept)" = "Kept=1 PlayerMoney=500 ComputerMoney=500 Bank=0 PlayerOpensNext=1" ] ||
    e2e_fail "the close kept the game as $(kept)"
echo "1 passed, 0 failed"
