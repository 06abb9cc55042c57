#!/usr/bin/env bash
# Pacing of the card animations at a window of 1280 x 800 and of 1920 x 1080, under a bare X server.
#
# Usage: bench/pacing.sh [BUILD_DIR] [DEALS]      (defaults: build 7)
set -euo pipefail
bin=$(cd "${1:-build}/bin" && pwd)
deals=${2:-7}
unset QT_QPA_PLATFORM
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for size in "1280 800" "1920 1080"; do
    # shellcheck disable=SC2086 # the size is two arguments
    xvfb-run -a -s "-screen 0 1920x1080x24" "$bin/bench_pacing" $size "$deals"
done
