#!/bin/sh
# Starts Poker in the player's own folder: the settings file is kept there, and a card deck (coloda*.col) or
# a set of backgrounds (dtop*.dll) that the player puts there is found beside the ones of the program.
program="$(dirname "$(readlink -f "$0")")/../lib/poker/poker"
folder="${XDG_CONFIG_HOME:-$HOME/.config}/poker"
mkdir -p "$folder" && cd "$folder" || exit 1
exec "$program" "$@"
