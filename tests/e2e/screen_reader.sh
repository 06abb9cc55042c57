#!/usr/bin/env bash
# The real program read from outside through AT-SPI, as a screen reader reads it (a private session bus,
# the accessibility bus on it): the buttons by their captions, a press of the deal button through AT-SPI's
# action interface, the player's cards by their names and the computer's face down, the money plates, the
# message line announcing what is said; then the language switched from the menu, and every name in
# Russian.
# Usage: screen_reader.sh PROGRAM_FOLDER [PICTURE_FOLDER]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || e2e_fail "no session bus: run inside dbus-run-session"
printf '[Settings]\nLanguage=2\n' >poker.ini
e2e_start

# Waits up to five seconds for the shown buttons to read as given.
wait_buttons() {
    local shown=""
    for _ in $(seq 1 25); do
        shown=$(e2e_atspi names "push button" | tr '\n' ' ')
        [ "$shown" = "$1" ] && return 0
        sleep 0.2
    done
    e2e_fail "the buttons read \"$shown\", not \"$1\""
}

# The names of the ten cards on the table, the player's row first.
cards() {
    local images
    images=$(e2e_atspi names image)
    grep -Ev ':|turn$' <<<"$images" | tr '\n' '/'
}

wait_buttons "Deal "
[ "$(e2e_money)" = "500 0 500" ] || e2e_fail "the plates read $(e2e_money)"
e2e_atspi press Deal
wait_buttons "Bet Check Fold "
rank='(Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King|Ace)'
card="($rank of (spades|clubs|diamonds|hearts)|Joker)"
read_cards=$(cards)
grep -Eq "^($card/){5}(Face down/){5}\$" <<<"$read_cards" || e2e_fail "the cards read $read_cards"
[ "$(e2e_money)" = "495 10 495" ] || e2e_fail "after the deal the plates read $(e2e_money)"
images=$(e2e_atspi names image)
grep -qx 'Your turn' <<<"$images" || e2e_fail "no turn marker for the player: $images"
labels=$(e2e_atspi names label)
grep -q '^Your hand: ' <<<"$labels" || e2e_fail "the player's hand line reads $labels"

# The check is announced on the message line (the player's check, then the computer's answer).
said=$(e2e_atspi announced 5 Check)
[ -n "$said" ] || e2e_fail "nothing was announced"
echo "announced: $said"
e2e_shot checked.png
e2e_save checked.png screen-reader-checked

# The language from the menu, through AT-SPI too: the cards, the buttons and the plates in Russian.
e2e_atspi menu "Русский"
sleep 1
read_cards=$(cards)
grep -q "Рубашкой вверх/" <<<"$read_cards" || e2e_fail "in Russian the cards read $read_cards"
images=$(e2e_atspi names image)
grep -q '^Ваши деньги: ' <<<"$images" || e2e_fail "in Russian the plates read $images"
shown=$(e2e_atspi names "push button" | tr '\n' ' ')
# A call standing names its cost with the caption.
call='Уравнять, [0-9]+ \$ к оплате'
grep -Eq "^(Сдать |Поставить Чек Пас |$call Пас |Повысить $call Пас |Обменять )\$" <<<"$shown" ||
    e2e_fail "in Russian the buttons read $shown"

e2e_close_from_menu
echo "1 passed, 0 failed"
