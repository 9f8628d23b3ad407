#!/usr/bin/python3
"""Reads the running program through AT-SPI, as a screen reader does.

  atspi_probe.py has ROLE NAME [STATE...]  exit 0 if the program shows an object with this
                                           role and name (and these states)
  atspi_probe.py text NAME                 prints the text of the text object named NAME
  atspi_probe.py focus NAME                gives the keyboard focus to the object named NAME
  atspi_probe.py names ROLE                prints the names of the showing objects of a role
Roles and states are AT-SPI's names ("text", "radio button"; "checked", "focused").
Exit status 2: the program is not on the accessibility bus (yet).
"""
import sys

import pyatspi

APP = "Zelmarith"


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP:
            return app
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING)


def states_of(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def named(app, name, role=None):
    for node in walk(app):
        if node.name == name and (role is None or node.getRoleName() == role) and showing(node):
            yield node


def main(argv):
    app = program()
    if app is None:
        return 2
    command = argv[1]
    if command == "has":
        role, name, wanted = argv[2], argv[3], set(argv[4:])
        return 0 if any(wanted <= states_of(n) for n in named(app, name, role)) else 1
    if command == "text":
        for node in named(app, argv[2], "text"):
            text = node.queryText()
            print(text.getText(0, text.characterCount))
            return 0
        return 1
    if command == "focus":
        for node in named(app, argv[2]):
            return 0 if node.queryComponent().grabFocus() else 1
        return 1
    if command == "names":
        for node in walk(app):
            if node.getRoleName() == argv[2] and showing(node):
                print(node.name)
        return 0
    print(__doc__, file=sys.stderr)
    return 64


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Exception as error:  # the bus or the program went away between calls
        print(error, file=sys.stderr)
        sys.exit(2)
