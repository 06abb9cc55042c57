#!/usr/bin/env bash
# Installs what building and running the game needs, builds the game and the libraries it opens (no test,
# no benchmark), and starts it as the installed `poker` command does, with build/ as its folder: the first
# start of a new folder writes poker.ini in the language of the locale.
# Only the first run configures the build; later ones rebuild what changed and start at once.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh game
if [ ! -f build/build.ninja ]; then
    source scripts/configure.sh
    poker_configure build
fi
cmake --build build --target poker
POKER_PROGRAM=$(pwd)/build/bin/poker POKER_FOLDER=$(pwd)/build exec sh desktop/launcher.sh "$@"
