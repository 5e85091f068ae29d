# Reads the running converter window through the AT-SPI tree, as a screen
# reader does: the controls' names, then (after typed input) the result.
# Usage: atspi_probe.py names | atspi_probe.py result EXPECTED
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


def main():
    app = find_app(20)
    if app is None:
        print("the window did not appear in the AT-SPI tree")
        return 1
    if sys.argv[1] == "names":
        found = [(role, name) for role, name, _ in controls(app)]
        missing = [c for c in EXPECTED_NAMES if c not in found]
        for role, name in missing:
            print("missing: %s %r" % (role, name))
        return 1 if missing else 0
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
