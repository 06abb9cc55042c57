#!/usr/bin/env bash
# The launcher's first start of a folder: with no poker.ini there it writes one whose Language follows the
# locale (the first of LC_ALL, LC_MESSAGES and LANG that is set: Russian, 1, for ru*, else English, 2); a
# settings file already there is never touched. The folder follows the XDG rules; --help and --version
# touch no folder. The program it starts is a stand-in that notes its folder, its arguments and the name
# of the command it is told, so each case takes no time.
# Usage: first_start.sh LAUNCHER
set -euo pipefail
launcher=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset LC_ALL LC_MESSAGES LANG XDG_CONFIG_HOME

cat >"$work/program" <<'PROGRAM'
#!/bin/sh
echo "$(pwd) $*" >"$STARTED"
echo "$POKER_COMMAND" >"$STARTED.command"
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
    env "$@" POKER_FOLDER="$folder" sh "$launcher" -style fusion
    check "$name: the program was not started in $folder with its arguments" \
        test "$(cat "$work/started")" = "$folder -style fusion"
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

# --help and --version answer where the player is and make nothing, also where no folder can be made.
mkdir -p "$work/blocked"
touch "$work/blocked/.config"
for home in fresh blocked; do
    for option in -h --help -v --version; do
        rm -f "$work/started"
        (cd "$work" && HOME=$work/$home sh "$launcher" "$option") || true
        check "$option: not answered in the current folder: $(cat "$work/started" 2>/dev/null)" \
            test "$(cat "$work/started" 2>/dev/null)" = "$work $option"
    done
done
check "--help or --version made the player's folder" test ! -e "$work/fresh"

# A folder that cannot be made: the launcher says which and what it is for, and starts nothing.
rm -f "$work/started"
if HOME=$work/blocked sh "$launcher" 2>"$work/error"; then
    check "the launcher went on without its folder" false
fi
check "no message names the folder that cannot be made: $(cat "$work/error")" \
    grep -q "the folder for the settings, $work/blocked/.config/poker, cannot be made" "$work/error"
check "the program started without its folder" test ! -e "$work/started"

# XDG_CONFIG_HOME counts only as an absolute path; a relative one, or one that looks like an option, is
# ignored and ~/.config is used.
for relative in config -p ./config; do
    rm -rf "$work/cwd" && mkdir -p "$work/cwd"
    (cd "$work/cwd" && HOME=$work/xdg XDG_CONFIG_HOME=$relative LANG=C sh "$launcher") || true
    check "XDG_CONFIG_HOME=$relative: started in $(cat "$work/started" | cut -d' ' -f1)" \
        test "$(cat "$work/started")" = "$work/xdg/.config/poker "
    check "XDG_CONFIG_HOME=$relative: something was made where the launcher started" \
        test -z "$(ls -A "$work/cwd")"
done

# Without HOME: $XDG_CONFIG_HOME when it is absolute; otherwise there is no folder, which the launcher says.
(unset HOME && XDG_CONFIG_HOME=$work/nohome LANG=C sh "$launcher") || true
check "without HOME, \$XDG_CONFIG_HOME/poker is not used" test "$(cat "$work/started")" = "$work/nohome/poker "
rm -f "$work/started"
if (unset HOME && sh "$launcher" 2>"$work/error"); then
    check "without HOME or XDG_CONFIG_HOME the launcher went on" false
fi
check "without HOME the message says nothing of it: $(cat "$work/error")" grep -q "HOME is not set" "$work/error"
check "without HOME the program was started" test ! -e "$work/started"

# The help names the command as the player typed it: the bare name when the search path finds it.
mkdir -p "$work/bin"
cp "$launcher" "$work/bin/poker"
chmod +x "$work/bin/poker"
PATH=$work/bin:$PATH poker --help || true
check "by the search path the command is named $(cat "$work/started.command")" \
    test "$(cat "$work/started.command")" = poker
mkdir -p "$work/elsewhere"
cp "$launcher" "$work/elsewhere/poker"
(cd "$work" && sh elsewhere/poker --version) || true
check "by a path the command is named $(cat "$work/started.command")" \
    test "$(cat "$work/started.command")" = elsewhere/poker

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
