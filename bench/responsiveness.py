#!/usr/bin/python3
"""Asks the running program something through AT-SPI every 10 ms, as a screen reader would, and reports
how long it took to answer: the window's place on the screen, which the program computes at every asking
(no cache on either side). A question the accessibility library gives up on counts with the time it
waited. Runs until it gets SIGTERM, then prints the figures.

Usage: responsiveness.py PID
"""
import os
import signal
import sys
import time

import pyatspi
from gi.repository import GLib

# The end-to-end tests' way of finding the program on the accessibility bus.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from atspi import application  # noqa: E402

PERIOD = 0.010


def window_of(pid):
    app = application(pid)
    for _ in range(50):
        if app.childCount > 0:
            return app.getChildAtIndex(0)
        time.sleep(0.2)
    print("responsiveness.py: the program shows no window", file=sys.stderr)
    sys.exit(1)


def main():
    window = window_of(int(sys.argv[1]))
    component = window.queryComponent()
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(True))
    print("asking", flush=True)
    answers = []
    unanswered = 0
    next_time = time.monotonic()
    while not stop:
        asked = time.monotonic()
        try:
            component.getExtents(pyatspi.DESKTOP_COORDS)
        except GLib.GError:
            # The accessibility library gives up on an answer after 800 ms.
            unanswered += 1
        answers.append(time.monotonic() - asked)
        next_time += PERIOD
        time.sleep(max(0.0, next_time - time.monotonic()))
        next_time = max(next_time, time.monotonic() - PERIOD)
    if not answers:
        print("no answers")
        return
    answers.sort()
    ms = [a * 1000 for a in answers]
    print("%d questions: median %.1f ms, 99th percentile %.1f ms, longest %.1f ms, %d over 100 ms, "
          "%d given up" % (len(ms), ms[len(ms) // 2], ms[min(len(ms) - 1, len(ms) * 99 // 100)], ms[-1],
                           sum(1 for m in ms if m > 100), unanswered))


main()
