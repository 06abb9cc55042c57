#!/usr/bin/env bash
# A blind player's deals, heard through the real screen reader: Orca runs with its speech written to a file
# (see orca_lib.sh), the program is played by keys alone, and the test asserts on what Orca said: the cards
# after the deal and the draw, each mark, the computer's draw report, its cards at the showdown with both
# hands and the result, the sums on demand, the raise menu's amounts, the menu bar by F10 and its items,
# a fold, the rules and record dialogs opened by their access letters, and the program's locale; once in
# English and once in Russian.
# Usage: orca_play.sh PROGRAM_FOLDER [TRANSCRIPT_FILE]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/orca_lib.sh"
STRINGS=$(cd "$(dirname "$0")/../../art" && pwd)/strings.txt
e2e_begin "$1"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || e2e_fail "no session bus: run inside dbus-run-session"
TRANSCRIPT=${2:-$E2E_WORK/transcript.txt}
: >"$TRANSCRIPT"
orca_begin

# The text of an id of the string table, as the program shows it.
text() {
    awk -F '\t' -v id="$1" '$1 == id { sub(/^[^\t]*\t/, ""); print; exit }' "$STRINGS"
}

# The names of the shown buttons, as one line ("Bet Check Fold").
buttons() {
    e2e_atspi names "push button" | tr '\n' ' ' | sed 's/ $//'
}

# Waits up to 20 s for one of the buttons named to show; prints the buttons then.
wait_for_button() {
    local shown=""
    for _ in $(seq 1 100); do
        shown=$(buttons)
        for name in "$@"; do
            grep -qw -- "$name" <<<"$shown" && {
                echo "$shown"
                return 0
            }
        done
        sleep 0.2
    done
    orca_fail "none of the buttons $* showed (shown: $shown)"
}

# One deal in the language whose texts are OFFSET ids on (0 Russian, 200 English), played to the showdown.
play_language() {
    local offset=$1 language=$2 expected_locale=$3
    local check call draw deal bet raise cards_heading computer_heading marked kept report
    deal=$(text $((1 + offset)))
    bet=$(text $((2 + offset)))
    check=$(text $((3 + offset)))
    draw=$(text $((5 + offset)))
    call=$(text $((6 + offset)))
    raise=$(text $((7 + offset)))
    report="$(text $((67 + offset))) [0-9]"
    marked=$(text $((420 + offset)))
    kept=$(text $((421 + offset)))
    cards_heading=$(text $((422 + offset)))
    computer_heading=$(text $((423 + offset)))
    local ranks suits card
    ranks="($(text $((192 + offset)) | tr -d '\n')|$(text $((193 + offset))))"
    suits="($(text $((194 + offset))))"
    card="($ranks $suits|$(text $((195 + offset))))"
    local row="$card, $card, $card, $card, $card\."

    printf '[Settings]\nLanguage=%s\n' "$language" >poker.ini
    orca_mark
    e2e_start
    xdotool windowactivate --sync "$WINDOW" >/dev/null 2>&1 || true
    orca_wait "$deal" 60
    orca_settle
    orca_log "the window opens ($language)"

    # The deal: the five cards by name, with the hand; the computer's never.
    orca_keys Return
    orca_wait "$cards_heading: $row" 30
    orca_settle
    orca_log "Enter: the deal"
    orca_heard | grep -q "$computer_heading" && orca_fail "the computer's cards were named before the showdown"

    # The whole state on demand: the three sums and the moves offered.
    orca_keys s
    orca_wait "$(text $((197 + offset)) | cut -d'|' -f1): [0-9]+.*$(text $((425 + offset)))" 20
    orca_settle
    orca_log "S: the state"

    # The raise menu, heard as its amounts. A computer that opens may fold at once: then the next deal.
    local shown
    for _ in $(seq 1 6); do
        shown=$(wait_for_button "$check" "$call" "$deal")
        grep -qw -- "$deal" <<<"$shown" || break
        orca_keys Return
        orca_wait "$cards_heading: $row" 30
        orca_settle
        orca_log "Enter: the next deal, as the computer folded"
    done
    grep -Eqw -- "$check|$call" <<<"$shown" || orca_fail "the computer folded six deals in a row"
    if grep -Eqw -- "$bet|$raise" <<<"$shown"; then
        orca_keys b
        orca_wait "$(text $((424 + offset))) 5" 20
        orca_keys Down
        orca_wait "$(text $((424 + offset))) 10" 20
        orca_settle
        orca_log "B, Down: the raise menu"
        orca_keys Escape
        orca_settle
    fi

    # Checks and calls up to the draw; two checks end a deal without one, and the next is dealt.
    for _ in $(seq 1 12); do
        shown=$(wait_for_button "$check" "$call" "$draw" "$deal")
        grep -qw -- "$draw" <<<"$shown" && break
        if grep -qw -- "$deal" <<<"$shown"; then
            orca_keys Return
            orca_wait "$cards_heading: $row" 30
            orca_log "Enter: the next deal"
        elif grep -qw -- "$bet" <<<"$shown"; then
            # A bet of 5 makes the computer answer rather than check the deal away.
            orca_keys b 1
            orca_settle
            orca_log "B, 1: a bet of 5"
        else
            orca_keys c
            orca_settle
            orca_log "C: check or call"
        fi
    done
    grep -qw -- "$draw" <<<"$(buttons)" || orca_fail "no draw came"

    # Marks, each heard with its card.
    orca_keys 1
    orca_wait "$card $marked" 20
    orca_keys 1
    orca_wait "$card $kept" 20
    orca_keys 2 4
    orca_wait "$card $marked" 20
    orca_settle
    orca_log "1, 1, 2, 4: the marks"

    # The draw: the computer's report, then the new hand.
    orca_keys Return
    orca_wait "$report" 30
    orca_wait "$cards_heading: $row" 30
    orca_settle
    orca_log "Enter: the draw"

    # The second round to the showdown: the computer's cards, both hands, the result.
    local round=$ORCA_MARK
    for _ in $(seq 1 6); do
        shown=$(wait_for_button "$check" "$call" "$deal")
        grep -qw -- "$deal" <<<"$shown" && break
        orca_keys c
        orca_settle
        orca_log "C: check or call"
    done
    ORCA_MARK=$round
    orca_wait "$computer_heading: $row $(text $((199 + offset)) | cut -d'|' -f2): .*$(text $((199 + offset)) | cut -d'|' -f1): " 30
    orca_settle

    # The menu bar by F10: the first menu, and its first item with its key.
    orca_keys F10
    orca_wait "$(text $((18 + offset)))" 20
    orca_settle
    orca_log "F10: the menu bar"
    orca_keys Down
    orca_wait "$(text $((19 + offset))).*F2" 20
    orca_settle
    orca_log "Down: the File menu"
    orca_keys Escape Escape
    orca_settle

    # A fold in the next deal: heard as the computer takes the bank.
    orca_keys Return
    orca_wait "$cards_heading: $row" 30
    wait_for_button "$check" "$call" >/dev/null
    orca_settle
    orca_keys f
    wait_for_button "$deal" >/dev/null
    orca_settle
    orca_log "Enter, F: a deal folded"

    # The rules dialog by its access letters: the limit in force that no item shows (2 moves, the default)
    # is said with the dialog and again as Tab comes into its group, on the first item since none is
    # chosen; Tab comes into Start money on the chosen 500; each group's name is said once.
    local settings_letter rules_letter help_letter record_letter
    if [ "$offset" = 0 ]; then
        settings_letter=Cyrillic_en rules_letter=Cyrillic_pe help_letter=Cyrillic_es record_letter=Cyrillic_es
    else
        settings_letter=s rules_letter=g help_letter=h record_letter=r
    fi
    local rules_item circles money in_force limit
    rules_item=$(text $((22 + offset)) | sed 's/\.\.\.$//')
    circles=$(text $((43 + offset)))
    money=$(text $((47 + offset)))
    in_force=$(text $((408 + offset)) | sed 's/%s/2/')
    limit=$(text $((409 + offset)) | sed 's/%s/2/')
    orca_keys "alt+$settings_letter"
    orca_wait "$rules_item" 20
    orca_settle
    orca_keys "$rules_letter"
    orca_wait "$(text $((42 + offset))) dialog $in_force" 20
    orca_wait "$(text $((401 + offset))) push button" 20
    orca_settle
    orca_log "Alt+$settings_letter, $rules_letter: the rules dialog"
    orca_keys Tab Tab
    orca_wait "$circles panel\. $(text $((44 + offset)))\. not selected radio button $limit" 20
    orca_settle
    [ "$(orca_heard | grep -o -- "$circles" | wc -l)" = 1 ] || orca_fail "the group $circles not named once"
    orca_log "Tab, Tab: the circles group"
    orca_keys Tab
    orca_wait "$money panel\. 500 [$] selected radio button" 20
    orca_settle
    [ "$(orca_heard | grep -o -- "$money" | wc -l)" = 1 ] || orca_fail "the group $money not named once"
    orca_log "Tab: the start money group"
    orca_keys Escape
    orca_wait "$deal" 20
    orca_settle

    # The record dialog by its access letters: the groups in order, each figure after its row's caption,
    # the best hand of the showdown by its cards' names.
    local played won lost
    played=$(text $((181 + offset)))
    won=$(text $((182 + offset)))
    lost=$(text $((183 + offset)))
    orca_keys "alt+$help_letter"
    orca_wait "$(text $((176 + offset)) | sed 's/\.\.\.$//')" 20
    orca_settle
    orca_keys "$record_letter"
    orca_wait "$(text $((177 + offset))) dialog $(text $((178 + offset))): $played [0-9]+, $won [0-9]+, $lost [0-9]+\. \
$(text $((179 + offset))): $played [1-9][0-9]*, .*\. $(text $((180 + offset))): $won [0-9]+, $lost [0-9]+, \
$(text $((184 + offset))) [0-9]+\. $(text $((188 + offset))): [0-9]+\. $(text $((189 + offset))): [^:]+: \
$card, $card, $card, $card, $card" 20
    orca_settle
    orca_log "Alt+$help_letter, $record_letter: the record"
    orca_keys Escape
    orca_wait "$deal" 20
    orca_settle

    # The program tells a screen reader the language in use as its locale. Orca 43 asks no program for one:
    # it speaks in the voice it is set to (see "voices heard" at the end).
    local locale
    locale=$(e2e_atspi locale)
    [ "$locale" = "$expected_locale" ] || orca_fail "the program's locale is $locale, not $expected_locale"

    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
}

play_language 200 2 en_US
play_language 0 1 ru_RU
# The language of every utterance (the line of a sentence cut in two carries none): Orca 43 speaks all in
# the voice it is set to, whatever the program's locale.
echo "voices heard: $(awk -F '\t' 'NF > 1 { print $1 }' "$SPOKEN" | sort | uniq -c | tr -s ' ' | tr '\n' ',')"
echo "1 passed, 0 failed"
