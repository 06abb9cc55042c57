#!/usr/bin/env bash
# Plays the real program by clicks under a bare X server: the deal button, a bet through the raise menu,
# calls and checks, two cards marked before the draw, the second betting phase and the showdown. After
# every deal the money on the three plates must add up to what the two sides started with; the window must
# still answer and close from its menu, writing the settings file.
# Usage: play_deal.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
# The table in English and in the 16:9 shape of a wide screen, as the screenshot that software centres show
# (desktop/screenshots/table.png is the showdown picture of this test).
printf '[Settings]\nLanguage=2\n[Position]\nWidth=800\nHeight=450\n' >poker.ini

e2e_start
e2e_shot start.png
e2e_save start.png 1-start
[ "$(e2e_money)" = "500 0 500" ] || e2e_fail "a new game shows $(e2e_money), not 500 0 500"

# Where the cards lie: five columns of 71-pixel cards across the table, the player's row 40 pixels above
# the table's bottom edge, which is the button panel's top.
table_width=$((WIDTH - 59))
gap=$(((table_width - 5 * 71) / 6))
card_middle_y=$((HEIGHT - 41 - 40 - 48))
card_x() { echo $(($1 * gap + ($1 - 1) * 71 + 35)); }

showdowns=0
deals=0
while [ "$showdowns" -eq 0 ] && [ "$deals" -lt 10 ]; do
    deals=$((deals + 1))
    e2e_press 4
    sleep 2
    e2e_shot now.png
    e2e_save now.png "2-deal-$deals"
    betted=0
    drawn=0
    for _ in $(seq 1 40); do
        e2e_shot now.png
        if e2e_button_shown now.png 4; then
            break
        elif e2e_button_shown now.png 403; then
            e2e_click "$(card_x 1)" "$card_middle_y"
            e2e_click "$(card_x 2)" "$card_middle_y"
            sleep 0.5
            e2e_shot now.png
            e2e_save now.png "3-marked-$deals"
            e2e_press 403
            drawn=1
            sleep 2
        elif [ "$betted" -eq 0 ] && e2e_button_shown now.png 104; then
            # "$$" from the raise menu: the second of its five items.
            e2e_press 104
            e2e_wait_popup
            xdotool key Down Down Return
            betted=1
            sleep 2
        elif e2e_button_shown now.png 204; then
            e2e_press 204
            sleep 2
        else
            sleep 1
        fi
    done
    e2e_button_shown now.png 4 || e2e_fail "deal $deals did not come to an end"
    money=$(e2e_money)
    read -r computer bank player <<<"$money"
    [ $((computer + bank + player)) -eq 1000 ] || e2e_fail "after deal $deals the plates show $money"
    if [ "$drawn" -eq 1 ]; then
        # A showdown leaves the computer's cards face up: white, not the blue of the backs.
        # (The menu bar is about 20 pixels high; the computer's row lies 40 pixels below it.)
        pixel=$(e2e_pixel now.png "$(($(card_x 1) - 27))" 108)
        if [ "$bank" -eq 0 ] && [ "$pixel" = "255,255,255" ]; then
            showdowns=$((showdowns + 1))
            e2e_save now.png "4-showdown"
        fi
    fi
    echo "deal $deals: computer $computer, bank $bank, player $player"
done
[ "$showdowns" -gt 0 ] || e2e_fail "no deal reached the showdown in $deals deals"

# The window still answers: its File menu opens, and its last item closes the program.
e2e_close_from_menu
# The program writes every setting, also those that the file it started with did not hold.
grep -q '^Rules=' poker.ini || e2e_fail "no settings file was written"
echo "1 passed, 0 failed"
