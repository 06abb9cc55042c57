#!/bin/bash
# A tiny agent for bench_match: it calls every bet and stands pat, or, given a fault as its argument,
# answers wrongly in that way at its first bet.
fault=${1:-none}
while IFS= read -r line; do
    case "$line" in
    bet*)
        case "$fault" in
        garbage) echo "hello there" ;;
        illegal) echo "raise 30" ;;
        long) printf 'call%0300d\n' 0 ;;
        silent) sleep 30 ;;
        exits) exit 0 ;;
        *) echo call ;;
        esac
        ;;
    draw*) echo "keep 11111" ;;
    quit) exit 0 ;;
    esac
done
