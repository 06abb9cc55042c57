#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a bounded time, starting from the
# inputs kept under tests/fuzz/corpus/. A crash, a leak, a hang or a failed check fails the run; the input
# that caused it is left in build-fuzz/crashes/: keep it as tests/fuzz/corpus/TARGET/crash-WHAT, where the
# normal test suite (tst_fuzz_inputs) runs it from then on.
# Usage: fuzz.sh [SECONDS FOR EACH TARGET, 60 unless told]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
targets=(settings_file resource_library strategy_table)

bash scripts/install-deps.sh test
source scripts/configure.sh
poker_configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DPOKER_FUZZ=ON
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

# Full paths: each target works in a temporary folder of its own, in memory where the machine allows, since
# the settings file is written to disk twice for every input.
here=$(pwd)
if [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
mkdir -p build-fuzz/crashes
for target in "${targets[@]}"; do
    # New inputs the run finds go to a folder of the build, so the kept ones change only by hand.
    found=$here/build-fuzz/corpus/$target
    log=$here/build-fuzz/fuzz_$target.log
    mkdir -p "$found"
    if ! build-fuzz/bin/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$here/build-fuzz/crashes/$target-" "$found" "$here/tests/fuzz/corpus/$target" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "FAIL: fuzz_$target (whole log: $log)" >&2
        exit 1
    fi
    echo "fuzz_$target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') inputs in ${seconds} s"
done
