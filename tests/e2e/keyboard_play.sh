#!/usr/bin/env bash
# Plays the real program with the keyboard alone (xdotool key): Enter deals, B opens the raise menu and 2
# picks its second amount, C checks or calls, 1 and 2 mark two cards before the draw, Enter draws. Deals go
# on until one reaches the showdown; then one more deal under a Russian keyboard layout, where the same keys
# give И and С. What the table offers, the marks and the money are read through AT-SPI; after every deal the
# plates must add up to what the two sides started with.
# Usage: keyboard_play.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
printf '[Settings]\nLanguage=2\n' >poker.ini
e2e_start
xdotool windowfocus --sync "$WINDOW"

# The buttons shown, by their captions, on one line.
buttons() {
    e2e_atspi names "push button" | tr '\n' ' '
}

# Plays one deal with the given keys for bet and check; sets SHOWDOWN to 1 when it ended at the showdown.
play_deal() {
    local bet=$1 check=$2 shown betted=0
    SHOWDOWN=0
    xdotool key Return
    sleep 1
    for _ in $(seq 1 40); do
        shown=$(buttons)
        case "$shown" in
        "Deal ")
            break
            ;;
        "Draw ")
            xdotool key 1 2
            sleep 0.5
            [ "$(e2e_atspi checked | wc -l)" = 2 ] || e2e_fail "keys 1 and 2 marked $(e2e_atspi checked)"
            e2e_shot marked.png
            e2e_save marked.png "keyboard-marked-$deals"
            xdotool key Return
            SHOWDOWN=1
            sleep 2
            ;;
        *Bet*)
            if [ "$betted" -eq 0 ]; then
                xdotool key "$bet"
                e2e_wait_popup
                xdotool key 2
                betted=1
            else
                xdotool key "$check"
            fi
            sleep 1.5
            ;;
        *Check* | *Call*)
            xdotool key "$check"
            sleep 1.5
            ;;
        *)
            sleep 0.5
            ;;
        esac
    done
    [ "$(buttons)" = "Deal " ] || e2e_fail "deal $deals did not come to an end: $(buttons)"
    # A deal that went past the draw ends at the showdown unless somebody folded: then the computer's
    # cards are face up.
    [ "$(e2e_atspi names image | grep -c '^Face down$')" = 0 ] || SHOWDOWN=0
    money=$(e2e_money)
    read -r computer bank player <<<"$money"
    [ $((computer + bank + player)) -eq 1000 ] || e2e_fail "after deal $deals the plates show $money"
    echo "deal $deals: computer $computer, bank $bank, player $player, showdown $SHOWDOWN"
}

deals=0
showdowns=0
while [ "$showdowns" -eq 0 ] && [ "$deals" -lt 8 ]; do
    deals=$((deals + 1))
    play_deal b c
    showdowns=$((showdowns + SHOWDOWN))
done
[ "$showdowns" -gt 0 ] || e2e_fail "no deal reached the showdown in $deals deals"
e2e_shot showdown.png
e2e_save showdown.png keyboard-showdown

# The Russian layout: the letters of the same keys.
setxkbmap -layout ru
deals=$((deals + 1))
play_deal Cyrillic_i Cyrillic_es
setxkbmap -layout us

e2e_close_from_menu
grep -q '^DealsPlayed='"$deals"'$' poker.ini || e2e_fail "the record does not hold $deals deals: $(cat poker.ini)"
echo "1 passed, 0 failed"
