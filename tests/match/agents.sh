#!/bin/bash
# bench_match against an outside agent: a sound one plays its deals to the end and the result is told;
# each kind of bad answer ends the match at once with a message that names it and a failing exit.
set -u
match=$1
agent="bash $(dirname "$0")/agent.sh"
failures=0

out=$("$match" --agent "$agent" --deals 300 --seed 7 2>&1)
status=$?
if [ $status -ne 0 ] || ! grep -q '^all deals .* over 300 deals' <<<"$out"; then
    echo "a sound agent: exit $status, output:"; echo "$out"; failures=$((failures + 1))
fi

check_fault() {
    local fault=$1 expected=$2
    local start end out status
    start=$(date +%s)
    out=$(timeout 20 "$match" --agent "$agent $fault" --deals 50 --timeout-ms 500 2>&1)
    status=$?
    end=$(date +%s)
    if [ $status -ne 1 ] || ! grep -q "the match stops: .*$expected" <<<"$out"; then
        echo "fault $fault: exit $status (1 expected), output:"; echo "$out"; failures=$((failures + 1))
    fi
    # The agent is ended with the match: nothing waits for its sleep.
    if [ $((end - start)) -gt 10 ]; then
        echo "fault $fault: the match took $((end - start)) s"; failures=$((failures + 1))
    fi
}
check_fault garbage "not a move: 'hello there'"
check_fault illegal "not a move: 'raise 30'"
check_fault long "longer than 100 characters"
check_fault silent "did not answer within 500 ms"
check_fault exits "exited"
exit $failures
