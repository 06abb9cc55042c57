#!/usr/bin/env bash
# Builds the game and starts it from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec ./build/bin/poker "$@"
