#!/usr/bin/env bash
# Builds the game and starts it; its settings file lives in the build folder, out of the sources.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
exec ./bin/poker "$@"
