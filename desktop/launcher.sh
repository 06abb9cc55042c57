#!/bin/sh
# Starts Poker in the player's own folder: the settings file is kept there, and a card deck (coloda*.col) or
# a set of backgrounds (dtop*.dll) that the player puts there is found beside the ones of the program.
# POKER_PROGRAM and POKER_FOLDER name another program and folder, to start a build that is not installed.
program=${POKER_PROGRAM:-"$(dirname "$(readlink -f "$0")")/../lib/poker/poker"}

# The program's help names the command by the name the player typed: the bare name when that is what the
# search path finds, else the path he gave.
typed=$0
if [ "$(command -v "${0##*/}" 2>/dev/null)" = "$0" ]; then
    typed=${0##*/}
fi
export POKER_COMMAND="$typed"

# --help and --version answer without a window and without the player's folder.
for argument in "$@"; do
    case $argument in
        -h | --help | -v | --version) exec "$program" "$@" ;;
    esac
done

# The folder by the XDG rules: $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored),
# else ~/.config; without a home there is no folder to guess.
folder=${POKER_FOLDER:-}
if [ -z "$folder" ]; then
    case ${XDG_CONFIG_HOME:-} in
        /*) folder=$XDG_CONFIG_HOME/poker ;;
        *)
            case ${HOME:-} in
                /*) folder=$HOME/.config/poker ;;
                *)
                    echo "$typed: HOME is not set to an absolute path: no folder for the settings" >&2
                    exit 1
                    ;;
            esac
            ;;
    esac
fi
if ! mkdir -p -- "$folder" || ! cd -- "$folder"; then
    echo "$typed: the folder for the settings, $folder, cannot be made" >&2
    exit 1
fi

# The first start of a folder speaks the player's language: Russian (1) for a Russian locale, else English
# (2), by the first of LC_ALL, LC_MESSAGES and LANG that is set. A settings file already there is the
# player's choice and is left alone.
if [ ! -e poker.ini ] && [ ! -L poker.ini ]; then
    locale=${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}
    case $locale in
        ru*) language=1 ;;
        *) language=2 ;;
    esac
    printf '[Settings]\nLanguage=%s\n' "$language" >poker.ini
fi
exec "$program" "$@"
