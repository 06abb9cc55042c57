#!/usr/bin/env bash
# The developer's build: installs what is missing (the test tools too), then configures and builds the game,
# its tests and its benchmarks into a build folder: build/ unless told otherwise, with any further arguments
# passed to CMake (build.sh build-sanitize -DPOKER_SANITIZE=ON).
# ccache, when the machine has it, keeps the second build of unchanged sources short.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift $(($# > 0 ? 1 : 0))
bash scripts/install-deps.sh test
source scripts/configure.sh
poker_configure "$folder" -DBUILD_TESTING=ON -DPOKER_BENCH=ON "$@"
cmake --build "$folder"
