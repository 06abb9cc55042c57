#!/usr/bin/python3
"""Reads and works the running program through AT-SPI, from outside, as a screen reader does.

Usage: atspi.py PID COMMAND [ARGUMENT...]

  plates                 the sums on the three money plates, top to bottom: the computer's money, the
                         bank, the player's money
  names ROLE             the names of the objects of that role that show (e.g. "push button"), one a line,
                         in the order of the tree
  press NAME             presses the shown object of that name through its first action (a push button's
                         press, a card's toggle)
  menu NAME              clicks the menu item of that name, shown or not
  checked                the names of the check boxes that are checked (the cards marked for the draw)
  text ROLE              the text of every object of that role, shown or not (e.g. "label" of a message box)
  announced SECONDS NAME presses the shown object NAME, then waits up to SECONDS for a notification of the
                         program to show, and prints its text

It waits up to ten seconds for the program to appear on the accessibility bus; any failure prints a line
on the standard error and exits with 1.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("atspi.py: " + message, file=sys.stderr)
    sys.exit(1)


def application(pid):
    for _ in range(50):
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.GError:
                pass
        time.sleep(0.2)
    fail("no program with the process id %d on the accessibility bus" % pid)


def everything(app):
    """Every object of the program, in the order of the tree, with the windows it has open."""
    found = []

    def walk(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                found.append(child)
                walk(child)

    walk(app)
    return found


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_named(app, name):
    for node in everything(app):
        if node.name == name and showing(node):
            return node
    fail('nothing named "%s" shows' % name)


def press(node):
    action = node.queryAction()
    if action.nActions < 1:
        fail('"%s" offers no action' % node.name)
    action.doAction(0)


def plates(app):
    # A plate is a picture named "<what>: <sum>"; they stand one above the other.
    found = []
    for node in everything(app):
        match = re.fullmatch(r".*: (-?\d+)", node.name or "")
        if match and node.getRole() == pyatspi.ROLE_IMAGE and showing(node):
            top = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y
            found.append((top, match.group(1)))
    if len(found) != 3:
        fail("%d money plates, not 3" % len(found))
    return " ".join(amount for _, amount in sorted(found))


def announced(app, seconds, name):
    """The text of the next notification the program shows once the object NAME is pressed."""
    heard = []
    loop = GLib.MainLoop()

    def listen(event):
        source = event.source
        try:
            if (event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION
                    and source.get_process_id() == app.get_process_id() and source.name):
                heard.append(source.name)
                loop.quit()
        except GLib.GError:
            pass

    pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
    press(shown_named(app, name))
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:showing")
    if not heard:
        fail("no notification showed within %s s of pressing %s" % (seconds, name))
    return heard[0]


def main(arguments):
    if len(arguments) < 2:
        fail("usage: atspi.py PID COMMAND [ARGUMENT...]")
    app = application(int(arguments[0]))
    command, rest = arguments[1], arguments[2:]
    if command == "plates":
        print(plates(app))
    elif command == "names" and len(rest) == 1:
        for node in everything(app):
            if node.getRoleName() == rest[0] and showing(node):
                print(node.name)
    elif command == "text" and len(rest) == 1:
        for node in everything(app):
            if node.getRoleName() == rest[0]:
                print(node.name)
    elif command == "press" and len(rest) == 1:
        press(shown_named(app, rest[0]))
    elif command == "menu" and len(rest) == 1:
        items = [node for node in everything(app) if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == rest[0]]
        if not items:
            fail('no menu item "%s"' % rest[0])
        press(items[0])
    elif command == "checked" and not rest:
        for node in everything(app):
            if node.getRole() == pyatspi.ROLE_CHECK_BOX and node.getState().contains(pyatspi.STATE_CHECKED):
                print(node.name)
    elif command == "announced" and len(rest) == 2:
        print(announced(app, float(rest[0]), rest[1]))
    else:
        fail("unknown command: " + " ".join(arguments[1:]))


if __name__ == "__main__":
    main(sys.argv[1:])
