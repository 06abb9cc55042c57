#!/usr/bin/env bash
# The real program's --help and --version through the launcher, found by the search path as an installed
# command is: the usage line names the command as it was typed, and no folder of the player's is made.
# Usage: launcher_help.sh LAUNCHER PROGRAM_FOLDER
set -euo pipefail
launcher=$(readlink -f "$1")
program=$(cd "$2" && pwd)/poker
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset XDG_CONFIG_HOME
mkdir -p "$work/bin"
cp "$launcher" "$work/bin/poker"
chmod +x "$work/bin/poker"
run() { (cd "$work" && env -u DISPLAY HOME="$work/home" PATH="$work/bin:$PATH" POKER_PROGRAM="$program" poker "$@"); }

usage=$(run --help | head -n 1)
[ "$usage" = "Usage: poker [options]" ] || { echo "FAIL: the usage line is '$usage'" >&2; exit 1; }
version=$(run --version)
[[ $version == "Poker "[0-9]* ]] || { echo "FAIL: the version says '$version'" >&2; exit 1; }
[ ! -e "$work/home" ] || { echo "FAIL: --help or --version made $(find "$work/home")" >&2; exit 1; }
echo "1 passed, 0 failed"
