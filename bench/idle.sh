#!/usr/bin/env bash
# Quiet when nobody plays: starts the game (and then the bare Qt floor) under a bare X server in a fresh
# working folder, lets it settle, and over the next SECONDS counts how often each of its threads was
# scheduled to run (the wake-ups, from /proc/PID/task/TID/schedstat) and the CPU time it used.
#
# Usage: bench/idle.sh [BUILD_DIR] [SECONDS]      (defaults: build 30)
set -euo pipefail

# shellcheck source=bench/under_xvfb.sh
. "$(dirname "$0")/under_xvfb.sh"

bin=$(cd "${1:-build}/bin" && pwd)
seconds=${2:-30}

# "TID NAME CPU_NS RUNS" for every thread of the process.
threads() {
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(tr ' ' '_' <"$task/comm") $(cut -d' ' -f1,3 "$task/schedstat")"
    done
}

measure() {
    local name=$1 program=$2 folder pid before after
    folder=$(mktemp -d)
    (cd "$folder" && exec "$program") &
    pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    # The game starts at its first activation; the table is waiting for the player after that.
    sleep 3
    before=$(threads "$pid")
    sleep "$seconds"
    after=$(threads "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    rm -rf "$folder"
    echo "$name: over $seconds s (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    join <(echo "$before" | sort) <(echo "$after" | sort) |
        awk -v s="$seconds" '{ runs = $7 - $4; cpu = ($6 - $3) / 1e6; total_runs += runs; total_cpu += cpu
                               printf "  thread %-16s %6d wake-ups (%.2f/s), CPU %.2f ms\n", $2, runs, runs / s, cpu }
                             END { printf "  all threads      %6d wake-ups (%.2f/s), CPU %.2f ms (%.4f%% of one core)\n",
                                          total_runs, total_runs / s, total_cpu, total_cpu / (10 * s) }'
}

measure game "$bin/poker"
measure floor "$bin/bench_floor"
