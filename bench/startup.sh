#!/usr/bin/env bash
# Start-up of the game against the bare Qt Widgets floor: time from the process start to its first window
# mapped and drawn, and the peak memory (VmHWM) then. Runs both programs under a bare X server, each in a
# fresh working folder, alternating, after one warm-up run of each; prints median, min and max and the
# ratios of the medians.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build 7)
set -euo pipefail

# shellcheck source=bench/under_xvfb.sh
. "$(dirname "$0")/under_xvfb.sh"

bin=$(cd "${1:-build}/bin" && pwd)
runs=${2:-7}
# A frame ends with the last drawing before this long a quiet gap.
quiet_ms=400
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# One run of PROGRAM in a fresh folder; appends "name mapped_ms drawn_ms damages vmhwm_kib" to the results.
run_once() {
    local name=$1 program=$2 folder line
    folder=$(mktemp -d)
    line=$(cd "$folder" && "$bin/first_frame" "$quiet_ms" 15000 "$program")
    rm -rf "$folder"
    [ "${3:-}" = warmup ] || echo "$name $line" >>"$results"
}

run_once game "$bin/poker" warmup
run_once floor "$bin/bench_floor" warmup
for _ in $(seq 1 "$runs"); do
    run_once game "$bin/poker"
    run_once floor "$bin/bench_floor"
done

# Median, min and max of column COLUMN for the program NAME.
stats() {
    awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$results" | sort -g |
        awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                   printf "%.1f %.1f %.1f", m, v[1], v[NR] }'
}

echo "runs: $runs of each after a warm-up; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-34s %-34s %s\n' program "first frame drawn, ms (med min max)" "window mapped, ms (med min max)" \
    "peak RSS, MiB (med min max)"
for name in game floor; do
    read -r dm dl dh <<<"$(stats "$name" 3)"
    read -r mm ml mh <<<"$(stats "$name" 2)"
    read -r rm rl rh <<<"$(stats "$name" 5)"
    printf '%-6s %-34s %-34s %s\n' "$name" "$dm $dl $dh" "$mm $ml $mh" \
        "$(awk -v a="$rm" -v b="$rl" -v c="$rh" 'BEGIN { printf "%.1f %.1f %.1f", a / 1024, b / 1024, c / 1024 }')"
    eval "${name}_drawn=$dm ${name}_rss=$rm"
done
awk -v gd="$game_drawn" -v fd="$floor_drawn" -v gr="$game_rss" -v fr="$floor_rss" \
    'BEGIN { printf "ratio game/floor: first frame %.2f, peak RSS %.2f\n", gd / fd, gr / fr }'
