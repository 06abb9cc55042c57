#!/usr/bin/env bash
# Whether the window keeps answering while cards move: plays deals by keys under a bare X server (deal,
# check or call, mark two cards and draw, check or call again) while a screen reader's question goes to
# the window every 10 ms through AT-SPI on a private session bus; prints how long the answers took.
#
# Usage: bench/responsiveness.sh [BUILD_DIR] [DEALS]      (defaults: build 3)
set -euo pipefail
if [ -z "${POKER_BENCH_SESSION_BUS:-}" ]; then
    POKER_BENCH_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
# shellcheck source=bench/under_xvfb.sh
. "$(dirname "$0")/under_xvfb.sh"

here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-build}/bin" && pwd)
deals=${2:-3}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
folder=$(mktemp -d)
cleanup() {
    kill "${probe:-}" "${game:-}" "$bus" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT
cd "$folder"
printf '[Settings]\nLanguage=2\n' >poker.ini
"$bin/poker" &
game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
sleep 1
xdotool windowfocus --sync "$window"

/usr/bin/python3 "$here/responsiveness.py" "$game" >answers.txt &
probe=$!
until grep -q asking answers.txt 2>/dev/null; do sleep 0.1; done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
# Each key waits for the computer's answer (a second) and the animation it starts. Where a key finds no
# button to press (a deal that ended early), it does nothing.
for _ in $(seq 1 "$deals"); do
    xdotool key Return
    sleep 1.5
    xdotool key c
    sleep 2.5
    xdotool key 1 2
    sleep 0.3
    xdotool key Return
    sleep 2.5
    xdotool key c
    sleep 2.5
done
kill -0 "$game" 2>/dev/null || echo "the program ended during the deals" >&2
kill -TERM "$probe" 2>/dev/null || true
wait "$probe" || true
probe=""
cat answers.txt
