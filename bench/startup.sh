#!/usr/bin/env bash
# Start-up of the game against the bare Qt Widgets floor, at the scale factors 1 and 2: time from the
# process start to its first window mapped and drawn, and the peak memory (VmHWM) then. Runs both programs
# under a bare X server, each in a fresh working folder, the four (program, factor) pairs in turn, after
# one warm-up run of each; prints median, min and max and, per factor, the ratios of the medians.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [FACTORS]      (defaults: build 7 "1 2")
set -euo pipefail

# shellcheck source=bench/under_xvfb.sh
. "$(dirname "$0")/under_xvfb.sh"

bin=$(cd "${1:-build}/bin" && pwd)
runs=${2:-7}
read -r -a factors <<<"${3:-1 2}"
# A frame ends with the last drawing before this long a quiet gap.
quiet_ms=400
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# One run of PROGRAM at scale FACTOR in a fresh folder; appends "name factor mapped_ms drawn_ms damages
# vmhwm_kib" to the results unless it is the warm-up.
run_once() {
    local name=$1 factor=$2 program=$3 folder line
    folder=$(mktemp -d)
    line=$(cd "$folder" && QT_SCALE_FACTOR=$factor "$bin/first_frame" "$quiet_ms" 15000 "$program")
    rm -rf "$folder"
    [ "${4:-}" = warmup ] || echo "$name $factor $line" >>"$results"
}

round() {
    for factor in "${factors[@]}"; do
        run_once game "$factor" "$bin/poker" "$@"
        run_once floor "$factor" "$bin/bench_floor" "$@"
    done
}

round warmup
for _ in $(seq 1 "$runs"); do
    round
done

# Median, min and max of column COLUMN for the program NAME at FACTOR.
stats() {
    awk -v name="$1" -v factor="$2" -v column="$3" '$1 == name && $2 == factor { print $column }' "$results" |
        sort -g |
        awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                   printf "%.1f %.1f %.1f", m, v[1], v[NR] }'
}

echo "runs: $runs of each after a warm-up; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %-6s %-34s %-34s %s\n' factor program "first frame drawn, ms (med min max)" \
    "window mapped, ms (med min max)" "peak RSS, MiB (med min max)"
for factor in "${factors[@]}"; do
    for name in game floor; do
        read -r dm dl dh <<<"$(stats "$name" "$factor" 4)"
        read -r mm ml mh <<<"$(stats "$name" "$factor" 3)"
        read -r rm rl rh <<<"$(stats "$name" "$factor" 6)"
        printf '%-6s %-6s %-34s %-34s %s\n' "$factor" "$name" "$dm $dl $dh" "$mm $ml $mh" \
            "$(awk -v a="$rm" -v b="$rl" -v c="$rh" 'BEGIN { printf "%.1f %.1f %.1f", a / 1024, b / 1024, c / 1024 }')"
        eval "${name}_drawn=$dm ${name}_rss=$rm"
    done
    awk -v f="$factor" -v gd="$game_drawn" -v fd="$floor_drawn" -v gr="$game_rss" -v fr="$floor_rss" \
        'BEGIN { printf "factor %s, ratio game/floor: first frame %.2f, peak RSS %.2f\n", f, gd / fd, gr / fr }'
done
