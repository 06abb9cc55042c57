# Sourced first by the bench scripts that start the real program: runs the sourcing script again, with its
# arguments, under a bare X server of 1920 x 1080 (once: the variable marks the second run), and lets Qt
# use that display rather than a platform chosen by the caller's environment.
if [ -z "${POKER_BENCH_UNDER_XVFB:-}" ]; then
    POKER_BENCH_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
