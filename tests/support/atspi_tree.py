#!/usr/bin/python3
"""Prints the accessible objects of a running application, as a screen reader
sees them over the accessibility bus (AT-SPI), as one JSON list on one line.

Usage: atspi_tree.py APPLICATION_NAME [--press NAME X Y]
Each object: {"role", "name", "description", "showing", "focused", "x", "y",
"w", "h", "depth"}; the rectangle is in screen coordinates. With --press, instead
presses the object named NAME whose rectangle starts at X, Y, as switch
access does. Exit status 1 when the application is not on the bus within ten
seconds or there is no such object."""
import json
import sys
import time

import pyatspi

MAX_DEPTH = 60


def find_application(name, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.1)
    return None


def describe(node, depth):
    states = node.getState()
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return {
        "role": node.getRoleName(),
        "name": node.name or "",
        "description": node.description or "",
        "showing": states.contains(pyatspi.STATE_SHOWING),
        "focused": states.contains(pyatspi.STATE_FOCUSED),
        "x": extents.x, "y": extents.y, "w": extents.width, "h": extents.height,
        "depth": depth,
    }


def walk(node, depth, found):
    if node is None or depth > MAX_DEPTH:
        return
    try:
        found.append(describe(node, depth))
        children = list(node)
    except Exception:
        return
    for child in children:
        walk(child, depth + 1, found)


def press(node, name, x, y, depth=0):
    if node is None or depth > MAX_DEPTH:
        return False
    try:
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if node.name == name and extents.x == x and extents.y == y:
            action = node.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Press") if "Press" in names else 0)
            return True
        children = list(node)
    except Exception:
        return False
    return any(press(child, name, x, y, depth + 1) for child in children)


def main():
    app = find_application(sys.argv[1])
    if app is None:
        print("no application named", sys.argv[1], "on the accessibility bus", file=sys.stderr)
        return 1
    if len(sys.argv) == 6 and sys.argv[2] == "--press":
        name, x, y = sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
        return 0 if any(press(window, name, x, y) for window in app) else 1
    found = []
    for child in app:
        walk(child, 0, found)
    print(json.dumps(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
