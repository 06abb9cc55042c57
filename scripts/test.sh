#!/usr/bin/env bash
# Builds the game and runs every test headless, and says how long each part took:
#   1. the normal build (build/) and its whole test suite;
#   2. the same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and leak detection
#      (build-sanitize/), where any report fails the test that made it;
#   3. each fuzz target for a minute (scripts/fuzz.sh, build-fuzz/).
# The normal and the sanitizer builds turn compiler warnings into errors, and the suite checks that
# clang-format would change no source (format_check).
# Arguments go to both ctest runs (test.sh -R tst_table).
set -euo pipefail
cd "$(dirname "$0")/.."

timed() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

run_suite() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 900 "${@:2}")
}

timed "normal build" bash scripts/build.sh build -DPOKER_WERROR=ON
timed "normal tests" run_suite build "$@"
timed "sanitizer build" bash scripts/build.sh build-sanitize -DPOKER_SANITIZE=ON -DPOKER_BENCH=OFF -DPOKER_WERROR=ON
timed "sanitizer tests" run_suite build-sanitize "$@"
timed "fuzzing" bash scripts/fuzz.sh 60
