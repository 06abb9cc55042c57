#!/bin/sh
# Starts Poker in the player's own folder: the settings file is kept there, and a card deck (coloda*.col) or
# a set of backgrounds (dtop*.dll) that the player puts there is found beside the ones of the program.
# POKER_PROGRAM and POKER_FOLDER name another program and folder, to start a build that is not installed.
program=${POKER_PROGRAM:-"$(dirname "$(readlink -f "$0")")/../lib/poker/poker"}
folder=${POKER_FOLDER:-"${XDG_CONFIG_HOME:-$HOME/.config}/poker"}
mkdir -p "$folder" && cd "$folder" || exit 1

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
