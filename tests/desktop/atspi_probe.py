# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Reads the running converter through the AT-SPI tree, as a screen reader
# does. Every check waits (bounded) for what it expects, and says what it
# found instead.
# Usage: atspi_probe.py names                  the controls' names, before a choice
#        atspi_probe.py labelled CAPTION=NAME...  each control labelled by CAPTION reads NAME
#        atspi_probe.py listen FILE            (in the background) writes "ready" once the
#                                              program tells of focus changes, then every
#                                              name change as "name ROLE NAME" and every
#                                              check change as "checked ROLE NAME 0|1"
#        atspi_probe.py heard FILE NAME        a label's name change to NAME was told, and
#                                              no other name of that label on the way
#        atspi_probe.py told FILE LINE         the listener wrote LINE
#        atspi_probe.py focused NAME DESCRIPTION_PART  (the node in focus)
#        atspi_probe.py window ROLE TITLE      a window of the program
#        atspi_probe.py active TITLE GONE      window TITLE active, none titled GONE showing
#        atspi_probe.py gone TITLE             no window TITLE showing
#        atspi_probe.py popup ITEM             an open pop-up menu holding ITEM
#        atspi_probe.py checked MENU ITEM      MENU's items are check boxes, each at its place,
#                                              ITEM alone checked
#        atspi_probe.py spin NAME VALUE        the spin button NAME in focus, at VALUE of 0..3
#        atspi_probe.py rows NAME COUNT INDEX TEXT  the list NAME: COUNT rows, row INDEX reads TEXT
import os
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
WAIT = float(os.environ.get("WAIT", "20"))  # seconds any one check may take


def find_app(seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tavolen 3.0":
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def nodes(node):
    return [n for _, n in walk(node)]


def outline(app):
    return "\n".join("%s%s %r" % ("  " * depth, n.getRoleName(), n.name) for depth, n in walk(app))


def has(node, state):
    return node.getState().contains(state)


def related(node, relation):
    return [r.getTarget(i) for r in node.getRelationSet() if r.getRelationType() == relation
            for i in range(r.getNTargets())]


def until(check, describe):
    """Polls check() until it returns true; else prints describe() and fails."""
    deadline = time.time() + WAIT
    while True:
        try:
            if check():
                return 0
        except Exception:  # a node that went away while it was read
            pass
        if time.time() > deadline:
            print(describe())
            return 1
        time.sleep(0.1)


def names(app):
    missing = []

    def check():
        found = [(n.getRoleName(), n.name) for n in nodes(app)]
        missing[:] = [c for c in EXPECTED_NAMES if c not in found]
        return not missing
    return until(check, lambda: "missing: %r" % missing)


def labelled(app, pairs):
    """Each CAPTION labels one control (LABELLED_BY), which reads NAME."""
    wanted = [p.split("=", 1) for p in pairs]
    found = {}

    def check():
        found.clear()
        for n in nodes(app):
            for label in related(n, pyatspi.RELATION_LABELLED_BY):
                found[label.name] = (n.getRoleName(), n.name)
        return all(caption in found and found[caption][1] == name for caption, name in wanted)
    return until(check, lambda: "labelled by their captions: %r, expected %r" % (found, wanted))


def listen(path):
    out = open(path, "w", buffering=1)
    ready = []

    def on_name(event):
        try:
            out.write("name %s %s\n" % (event.source.getRoleName(), event.source.name))
        except Exception:
            pass

    def on_checked(event):
        try:
            out.write("checked %s %s %d\n" % (event.source.getRoleName(), event.source.name, event.detail1))
        except Exception:
            pass

    def on_focus(event):
        if not ready:
            ready.append(True)
            out.write("ready\n")
    # Registered in this order, the program learns of the other listeners
    # before it learns of the focus listener: a focus event heard is the
    # sign that name and check changes will be told too.
    pyatspi.Registry.registerEventListener(on_checked, "object:state-changed:checked")
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_focus, "focus:", "object:state-changed:focused")
    pyatspi.Registry.start()


def heard(path, name):
    caption = name.split(" ", 1)[0]
    lines = []

    def check():
        lines[:] = [l.rstrip("\n").split(" ", 2)[2] for l in open(path) if l.startswith("name label " + caption)]
        return name in lines
    status = until(check, lambda: "the label's name changes told: %r, expected %r" % (lines, name))
    if status == 0 and (lines[-1] != name or len(set(lines)) != len(lines)):
        print("told more than the settled name: %r" % lines)
        return 1
    return status


def told(path, line):
    def check():
        return line + "\n" in open(path).readlines()
    return until(check, lambda: "not told %r; told:\n%s" % (line, open(path).read()))


def focused(app, name, description_part):
    seen = []

    def check():
        seen[:] = [(n.name, n.description) for n in nodes(app) if has(n, pyatspi.STATE_FOCUSED)]
        return any(nm == name and description_part in desc for nm, desc in seen)
    return until(check, lambda: "in focus %r, expected %r described with %r" % (seen, name, description_part))


def window(app, role, title):
    """A window of the program, straight below the application, by its role."""
    def check():
        return any(w is not None and w.getRoleName() == role and w.name == title for w in app)
    return until(check, lambda: "no %s %r below the application; its windows: %r" %
                 (role, title, [(w.getRoleName(), w.name) for w in app if w is not None]))


def active(app, title, gone):
    def check():
        windows = [w for w in app if w is not None]
        return (any(w.name == title and has(w, pyatspi.STATE_ACTIVE) for w in windows) and
                not any(w.name == gone and has(w, pyatspi.STATE_SHOWING) for w in windows))
    return until(check, lambda: "expected %r active and %r gone: %r" % (title, gone, [
        (w.name, has(w, pyatspi.STATE_ACTIVE), has(w, pyatspi.STATE_SHOWING)) for w in app if w is not None]))


def gone(app, title):
    def check():
        return not any(w is not None and w.name == title and has(w, pyatspi.STATE_SHOWING) for w in app)
    return until(check, lambda: "%r still showing" % title)


MENU_ITEM_ROLES = ("menu item", "check box")


def popup(app, item):
    """An open pop-up menu in the tree, with its items, one of them ITEM."""
    def check():
        return any(n.getRoleName() in ("menu", "popup menu") and has(n, pyatspi.STATE_SHOWING) and
                   any(c is not None and c.getRoleName() in MENU_ITEM_ROLES and c.name == item for c in n)
                   for n in nodes(app))
    return until(check, lambda: "no open pop-up menu with %r in the tree:\n%s" % (item, outline(app)))


def checked(app, menu, item):
    """The items of the menu item MENU's menu: check boxes (Qt's bridge
    passes no "checkable" state on; the role says it), each at its place
    among its menu's children, ITEM checked, the others not."""
    states = []

    def check():
        states.clear()
        for n in nodes(app):
            if n.getRoleName() == "menu item" and n.name == menu:
                for sub in n:
                    states.extend((c.name, c.getRoleName(), c.getIndexInParent() == at, has(c, pyatspi.STATE_CHECKED))
                                  for at, c in enumerate(sub) if c is not None)
        return states and all(role == "check box" and in_place and is_checked == (name == item)
                              for name, role, in_place, is_checked in states)
    return until(check, lambda: "the items of %r (name, role, in place, checked): %r; expected check boxes, %r "
                 "alone checked" % (menu, states, item))


def spin(app, name, value):
    seen = []

    def check():
        seen.clear()
        for n in nodes(app):
            if n.getRoleName() == "spin button" and n.name == name:
                v = n.queryValue()
                seen.append((v.currentValue, v.minimumValue, v.maximumValue, has(n, pyatspi.STATE_FOCUSED)))
        return seen == [(float(value), 0.0, 3.0, True)]
    return until(check, lambda: "spin buttons %r (value, least, most, focused): %r, expected %s" % (name, seen, value))


def rows(app, name, count, index, text):
    seen = []

    def check():
        seen.clear()
        for n in nodes(app):
            if n.getRoleName() == "list" and n.name == name:
                seen.extend(c.name for c in n if c is not None and c.getRoleName() == "list item")
        return len(seen) == int(count) and seen[int(index)] == text
    return until(check, lambda: "the rows of %r: %r, expected %s with %r at %s" % (name, seen, count, text, index))


def main():
    command, args = sys.argv[1], sys.argv[2:]
    if command == "listen":
        return listen(*args)
    if command == "heard":
        return heard(*args)
    if command == "told":
        return told(*args)
    app = find_app(WAIT)
    if app is None:
        print("the window did not appear in the AT-SPI tree")
        return 1
    checks = {"names": names, "focused": focused, "window": window, "active": active, "gone": gone, "popup": popup,
              "checked": checked, "spin": spin, "rows": rows}
    if command == "labelled":
        return labelled(app, args)
    return checks[command](app, *args)


sys.exit(main())
