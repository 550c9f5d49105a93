#!/usr/bin/python3
"""Finds the fablewick window's buttons over the accessibility bus (AT-SPI),
as a screen reader or switch access sees them, and presses one.

Usage: atspi_press.py PROGRAM [ARGS...]
Prints one line "button: NAME" per button found, then "pressed: NAME" and
"appeared: NAME" once the pressed button's panel shows up. Exit status 0 when
every expected button was found and the press worked."""
import subprocess
import sys
import time

import pyatspi

EXPECTED = ["Grown-Ups", "Add Author", "Edit"]
PRESS = "Add Author"
APPEARS = "Cancel"


def find_application(name, timeout=10.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        time.sleep(0.1)
    return None


def buttons(root):
    found = {}

    def visit(node, depth):
        if node is None or depth > 40:
            return
        try:
            role = node.getRole()
            if role in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON) and node.name:
                found.setdefault(node.name, node)
            for child in node:
                visit(child, depth + 1)
        except Exception:
            return

    visit(root, 0)
    return found


def wait_for_button(app, name, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if name in buttons(app):
            return True
        time.sleep(0.1)
    return False


def main():
    program = subprocess.Popen(sys.argv[1:])
    try:
        app = find_application("fablewick")
        if app is None:
            print("fablewick did not appear on the accessibility bus")
            return 1
        found = {}
        deadline = time.time() + 10
        while time.time() < deadline and not all(n in found for n in EXPECTED):
            found = buttons(app)
            time.sleep(0.1)
        for name in sorted(found):
            print("button:", name)
        missing = [n for n in EXPECTED if n not in found]
        if missing:
            print("missing:", ", ".join(missing))
            return 1
        action = found[PRESS].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)
        print("pressed:", PRESS)
        if not wait_for_button(app, APPEARS):
            print("no", APPEARS, "button after pressing", PRESS)
            return 1
        print("appeared:", APPEARS)
        return 0
    finally:
        program.terminate()
        program.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
