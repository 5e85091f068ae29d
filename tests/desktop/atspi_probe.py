# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Reads the running converter window through the AT-SPI tree, as a screen
# reader does: the controls' names, then (after typed input) the result.
# Usage: atspi_probe.py names | atspi_probe.py result EXPECTED
#        atspi_probe.py focused NAME DESCRIPTION_PART  (the node in focus)
#        atspi_probe.py window ROLE TITLE  (a window of the program)
#        atspi_probe.py popup ITEM  (an open pop-up menu holding ITEM)
import sys
import time

import pyatspi

EXPECTED_NAMES = [
    ("combo box", "Select quantity:"),
    ("combo box", "Select initial unit:"),
    ("combo box", "Select final unit:"),
    ("text", "Enter inital value:"),
    ("label", "Result:"),
    ("image", "Tavolen"),
]


def find_app(seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tavolen 3.0":
                return app
        time.sleep(0.2)
    return None


def nodes(node):
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def controls(app):
    return [(n.getRoleName(), n.name, n) for n in nodes(app)]


def focused(app, name, description_part):
    deadline = time.time() + 20
    seen = []
    while time.time() < deadline:
        seen = [(n.name, n.description) for _, _, n in controls(app)
                if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if any(nm == name and description_part in desc for nm, desc in seen):
            return 0
        time.sleep(0.2)
    print("in focus %r, expected %r described with %r" % (seen, name, description_part))
    return 1


def outline(app):
    return ["%s%s %r" % ("  " * depth, n.getRoleName(), n.name) for depth, n in walk(app, 0)][:80]


def walk(node, depth):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def window(app, role, title):
    """A window of the program, straight below the application, by its role."""
    deadline = time.time() + 20
    while time.time() < deadline:
        if any(w is not None and w.getRoleName() == role and w.name == title for w in app):
            return 0
        time.sleep(0.2)
    print("no %s %r below the application; its windows: %r" %
          (role, title, [(w.getRoleName(), w.name) for w in app if w is not None]))
    return 1


def popup(app, item):
    """An open pop-up menu in the tree, with its items, one of them ITEM."""
    deadline = time.time() + 20
    while time.time() < deadline:
        for _, _, n in controls(app):
            if n.getRoleName() in ("menu", "popup menu") and n.getState().contains(pyatspi.STATE_SHOWING):
                if any(c is not None and c.getRoleName() == "menu item" and c.name == item for c in n):
                    return 0
        time.sleep(0.2)
    print("no open pop-up menu with %r in the tree:" % item)
    print("\n".join(outline(app)))
    return 1


def main():
    app = find_app(20)
    if app is None:
        print("the window did not appear in the AT-SPI tree")
        return 1
    if sys.argv[1] == "names":
        # The tree fills in after the application shows up in it.
        deadline = time.time() + 20
        while True:
            found = [(role, name) for role, name, _ in controls(app)]
            missing = [c for c in EXPECTED_NAMES if c not in found]
            if not missing or time.time() > deadline:
                break
            time.sleep(0.2)
        for role, name in missing:
            print("missing: %s %r" % (role, name))
        return 1 if missing else 0
    if sys.argv[1] == "focused":
        return focused(app, sys.argv[2], sys.argv[3])
    if sys.argv[1] == "window":
        return window(app, sys.argv[2], sys.argv[3])
    if sys.argv[1] == "popup":
        return popup(app, sys.argv[2])
    expected = "Result: " + sys.argv[2]
    deadline = time.time() + 20
    names = []
    while time.time() < deadline:
        names = [name for role, name, _ in controls(app) if role == "label" and name.startswith("Result:")]
        if expected in names:
            return 0
        time.sleep(0.2)
    print("result labels read %r, expected %r" % (names, expected))
    return 1


sys.exit(main())
