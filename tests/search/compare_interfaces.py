# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
"""Holds the project's D-Bus interface files against the desktops' own.

Usage: compare_interfaces.py OURS.xml THEIRS.xml METHOD...

Every method of ours must be one of theirs with the same arguments (types
and directions, in order); the METHODs named must be among ours. Methods of
theirs that ours leaves out are listed, not failed.
"""
import sys
import xml.etree.ElementTree as ET


def interfaces(path):
    found = {}
    for interface in ET.parse(path).getroot().iter("interface"):
        methods = {}
        for method in interface.iter("method"):
            methods[method.get("name")] = [
                (arg.get("type"), arg.get("direction", "in")) for arg in method.iter("arg")
            ]
        found[interface.get("name")] = methods
    return found


def main():
    ours_path, theirs_path, required = sys.argv[1], sys.argv[2], sys.argv[3:]
    ours, theirs = interfaces(ours_path), interfaces(theirs_path)
    problems = []
    if not ours:
        problems.append(f"{ours_path} describes no interface")
    for name, methods in ours.items():
        if name not in theirs:
            problems.append(f"{theirs_path} has no interface {name}")
            continue
        matched = []
        for method, args in methods.items():
            if method not in theirs[name]:
                problems.append(f"{name}.{method} is not in {theirs_path}")
            elif theirs[name][method] != args:
                problems.append(f"{name}.{method}: ours {args}, theirs {theirs[name][method]}")
            else:
                matched.append(method)
        for method in required:
            if method not in methods:
                problems.append(f"{name}.{method} is missing from {ours_path}")
        left_out = sorted(set(theirs[name]) - set(methods))
        if left_out:
            print(f"{name}: left out {', '.join(left_out)}")
        print(f"{name}: {', '.join(sorted(matched))} match")
    for p in problems:
        print(f"FAIL: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
