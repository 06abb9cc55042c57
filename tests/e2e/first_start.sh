#!/usr/bin/env bash
# The launcher's first start of a folder: with no poker.ini there it writes one whose Language follows the
# locale (the first of LC_ALL, LC_MESSAGES and LANG that is set: Russian, 1, for ru*, else English, 2); a
# settings file already there is never touched. The program it starts is a stand-in that notes its
# folder and arguments, so each case takes no time.
# Usage: first_start.sh LAUNCHER
set -euo pipefail
launcher=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset LC_ALL LC_MESSAGES LANG XDG_CONFIG_HOME

cat >"$work/program" <<'PROGRAM'
#!/bin/sh
echo "$(pwd) $*" >"$STARTED"
PROGRAM
chmod +x "$work/program"
export POKER_PROGRAM=$work/program STARTED=$work/started
checks=0
failures=0

# check MESSAGE COMMAND...: counts the check, and a failure with its message.
check() {
    local message=$1
    shift
    checks=$((checks + 1))
    "$@" || {
        echo "FAIL: $message" >&2
        failures=$((failures + 1))
    }
}

# case NAME EXPECTED_LANGUAGE VARIABLE=VALUE...: a first start in a new folder with that locale.
first_start() {
    local name=$1 expected=$2 folder=$work/$1
    shift 2
    env "$@" POKER_FOLDER="$folder" sh "$launcher" --version
    check "$name: the program was not started in $folder with its arguments" \
        test "$(cat "$work/started")" = "$folder --version"
    check "$name: poker.ini holds '$(cat "$folder/poker.ini" 2>/dev/null)', not Language=$expected" \
        test "$(cat "$folder/poker.ini" 2>/dev/null)" = "$(printf '[Settings]\nLanguage=%s' "$expected")"
}

first_start russian 1 LANG=ru_RU.UTF-8
first_start ukrainian_russian 1 LANG=ru_UA.UTF-8
first_start english 2 LANG=en_US.UTF-8
first_start german 2 LANG=de_DE.UTF-8
first_start posix 2 LANG=C
first_start no_locale 2
first_start all_over_messages 2 LC_ALL=en_GB.UTF-8 LC_MESSAGES=ru_RU.UTF-8 LANG=ru_RU.UTF-8
first_start all_first 1 LC_ALL=ru_RU.UTF-8 LANG=en_US.UTF-8
first_start messages_over_lang 1 LC_MESSAGES=ru_RU.UTF-8 LANG=en_US.UTF-8
first_start empty_counts_as_unset 1 LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8

# A settings file already there stays byte for byte, whatever the locale says.
folder=$work/existing
mkdir -p "$folder"
printf '[Settings]\nMaxMoney=200\nLanguage=1\n[Position]\nWidth=800\n' >"$folder/poker.ini"
cp "$folder/poker.ini" "$work/before"
LANG=en_US.UTF-8 POKER_FOLDER=$folder sh "$launcher"
check "an existing poker.ini was changed" cmp -s "$work/before" "$folder/poker.ini"

# Without POKER_FOLDER the folder is the player's own, made when missing.
HOME=$work/home LANG=ru_RU.UTF-8 sh "$launcher"
check "no Russian poker.ini in ~/.config/poker" grep -qx 'Language=1' "$work/home/.config/poker/poker.ini"
XDG_CONFIG_HOME=$work/config LANG=en_US.UTF-8 sh "$launcher"
check "no English poker.ini in \$XDG_CONFIG_HOME/poker" grep -qx 'Language=2' "$work/config/poker/poker.ini"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
