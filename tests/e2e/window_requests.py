#!/usr/bin/python3
"""What the e2e tests ask of the program's window beside clicks and keys.

Usage: window_requests.py close WINDOW   asks the window to close, as a window manager's close button
                                         does (WM_DELETE_WINDOW)
       window_requests.py cards PID      the place and size of every card on the table, as a screen
                                         reader finds them: "x,y widthxheight" in window coordinates,
                                         one a line, in the order of the tree
       window_requests.py deal-and-new-game PID
                                         presses Deal and then, at once, the menu's New game, as a
                                         screen reader's user may: the New game comes while the cards
                                         of the deal move
"""
import ctypes
import sys


def close(window):
    xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.c_void_p]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = xlib.XOpenDisplay(None)
    if not display:
        sys.exit("window_requests.py: no X display")
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.display = display
    event.message.window = window
    event.message.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)


def cards(pid):
    import pyatspi
    from atspi import application

    found = []

    def walk(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            # Cards are the images and check boxes named for a card or its back.
            name = child.name or ""
            if child.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_CHECK_BOX) and (
                    " of " in name or name in ("Face down", "Joker")):
                extents = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
                found.append("%d,%d %dx%d" % (extents.x, extents.y, extents.width, extents.height))
            walk(child)

    walk(application(pid))
    print("\n".join(found))


def deal_and_new_game(pid):
    import pyatspi
    from atspi import application, everything, press, shown_named

    app = application(pid)
    # Both found first: walking the tree takes longer than the deal's animation.
    deal = shown_named(app, "Deal")
    # A screen reader hears the item with its key ("New game F2").
    new_game = [node for node in everything(app)
                if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name.split(" F2")[0] == "New game"]
    if not new_game:
        sys.exit("window_requests.py: no menu item New game")
    press(deal)
    press(new_game[0])


if sys.argv[1] == "close":
    close(int(sys.argv[2]))
elif sys.argv[1] == "cards":
    cards(int(sys.argv[2]))
elif sys.argv[1] == "deal-and-new-game":
    deal_and_new_game(int(sys.argv[2]))
else:
    sys.exit(__doc__)
