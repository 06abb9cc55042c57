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
  locale                 the locale the program tells a screen reader that asks (e.g. "ru_RU")

It waits up to ten seconds for the program to appear on the accessibility bus; any failure prints a line
on the standard error and exits with 1.
"""
import re
import sys
import time

import pyatspi
from gi.repository import Gio, GLib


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
    """Every object of the program, in the order of the tree, with the windows it has open. The table
    changes while it is read (a deal, a message box closing): an object gone by the time it is asked is
    left out, as a screen reader would skip it."""
    found = []

    def walk(node):
        try:
            count = node.childCount
        except GLib.GError:
            return
        for index in range(count):
            try:
                child = node.getChildAtIndex(index)
            except GLib.GError:
                continue
            if child is not None:
                found.append(child)
                walk(child)

    walk(app)
    return found


def matching(app, pick):
    """What pick(object) gives for each object of the program, where it gives something; an object that goes
    while it is asked is left out."""
    chosen = []
    for node in everything(app):
        try:
            value = pick(node)
        except GLib.GError:
            continue
        if value is not None:
            chosen.append(value)
    return chosen


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def shown_named(app, name):
    found = matching(app, lambda node: node if node.name == name and showing(node) else None)
    if not found:
        fail('nothing named "%s" shows' % name)
    return found[0]


def press(node):
    action = node.queryAction()
    if action.nActions < 1:
        fail('"%s" offers no action' % node.name)
    action.doAction(0)


def plates(app):
    # A plate is a picture named "<what>: <sum>"; they stand one above the other.
    def plate(node):
        match = re.fullmatch(r".*: (-?\d+)", node.name or "")
        if match and node.getRole() == pyatspi.ROLE_IMAGE and showing(node):
            return (node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y, match.group(1))
        return None

    found = matching(app, plate)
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


def locale(app):
    """What the program answers to the Application interface's GetLocale, asked on the accessibility bus
    directly: the library's own call reads another property, which the program does not have."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    reply = bus.call_sync(app.app.bus_name, app.path, "org.a11y.atspi.Application", "GetLocale",
                          GLib.Variant("(u)", (0,)), GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]


def main(arguments):
    if len(arguments) < 2:
        fail("usage: atspi.py PID COMMAND [ARGUMENT...]")
    app = application(int(arguments[0]))
    command, rest = arguments[1], arguments[2:]
    if command == "plates":
        print(plates(app))
    elif command == "names" and len(rest) == 1:
        for name in matching(app, lambda node: node.name if node.getRoleName() == rest[0] and showing(node) else None):
            print(name)
    elif command == "text" and len(rest) == 1:
        for name in matching(app, lambda node: node.name if node.getRoleName() == rest[0] else None):
            print(name)
    elif command == "press" and len(rest) == 1:
        press(shown_named(app, rest[0]))
    elif command == "menu" and len(rest) == 1:
        items = matching(app, lambda node: node if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name == rest[0] else None)
        if not items:
            fail('no menu item "%s"' % rest[0])
        press(items[0])
    elif command == "checked" and not rest:
        def checked(node):
            if node.getRole() == pyatspi.ROLE_CHECK_BOX and node.getState().contains(pyatspi.STATE_CHECKED):
                return node.name
            return None

        for name in matching(app, checked):
            print(name)
    elif command == "announced" and len(rest) == 2:
        print(announced(app, float(rest[0]), rest[1]))
    elif command == "locale" and not rest:
        print(locale(app))
    else:
        fail("unknown command: " + " ".join(arguments[1:]))


if __name__ == "__main__":
    main(sys.argv[1:])
