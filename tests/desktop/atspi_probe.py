# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Reads the running converter window through the AT-SPI tree, as a screen
# reader does: the controls' names, then (after typed input) the result.
# Usage: atspi_probe.py names | atspi_probe.py result EXPECTED
#        atspi_probe.py focused NAME DESCRIPTION_PART  (the node in focus)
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
