#!/usr/bin/env bash
# Installs what is missing, then configures and builds everything into a build folder: build/ unless told
# otherwise, with any further arguments passed to CMake (build.sh build-sanitize -DPOKER_SANITIZE=ON).
# ccache, when the machine has it, keeps the second build of unchanged sources short.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
shift $(($# > 0 ? 1 : 0))
bash scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Paths relative to the sources, so that another clone of them finds the same cache entries.
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(pwd)}
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$folder"
