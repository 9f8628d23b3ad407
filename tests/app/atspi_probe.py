#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program through AT-SPI, as a screen reader does.

  atspi_probe.py has ROLE NAME [STATE...]  exit 0 if the program shows an object with this
                                           role and name (and these states)
  atspi_probe.py text NAME                 prints the text of the text object named NAME
  atspi_probe.py focus NAME                gives the keyboard focus to the object named NAME
  atspi_probe.py focused NAME              exit 0 if it, or the control it is part of, has it
  atspi_probe.py names ROLE                prints the names of the showing objects of a role
  atspi_probe.py put NAME TEXT [sync]      puts TEXT over the whole text of the text object
                                           named NAME, which has the focus: what the X
                                           keyboard map holds typed with xdotool, every run of
                                           other characters inserted at the end through
                                           EditableText.insertText, as an input method commits
                                           text (never into an object that is not editable);
                                           with "sync", each step waits until the object holds
                                           what was put so far, exit 1 if it does not
Roles and states are AT-SPI's names ("text", "radio button"; "checked", "focused").
  atspi_probe.py serve                     answers such commands, one a line with the
                                           words separated by tabs, each with a line
                                           holding the exit status and one with the text
With ZELMARITH_PROBE_WINDOW set (in serve: a first word "window=NAME"), only the window of
that name is searched; with ZELMARITH_PROBE_PID (in serve: a first word "pid=N"), only the
program with that process id.
Exit status 2: the program is not on the accessibility bus (yet).
"""
import os
import subprocess
import sys
import time

import pyatspi

APP = "Zelmarith"


PID = None


def program():
    # A program that has just ended may still be listed for a while: the one with the
    # process id asked for, if one is.
    pid = PID or int(os.environ.get("ZELMARITH_PROBE_PID", "0"))
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP and (not pid or app.get_process_id() == pid):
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


def scope(app, window=None):
    window = window or os.environ.get("ZELMARITH_PROBE_WINDOW")
    if not window:
        return app
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == window:
            return child
    return None


WINDOW = None


def named(app, name, role=None):
    for node in walk(scope(app, WINDOW)):
        if node.name == name and (role is None or node.getRoleName() == role) and showing(node):
            yield node


def typeable(c):
    # The characters of the X server's default keyboard map (us): xdotool types them with the
    # keys they are on. For any other it maps a spare key just before and takes it back just
    # after, and a busy program may read the key after the map is back: the character is lost.
    return " " <= c <= "~"


def runs(text):
    """The text in runs of typeable and of other characters, in order."""
    out = []
    for c in text:
        if out and typeable(out[-1][-1]) == typeable(c):
            out[-1] += c
        else:
            out.append(c)
    return out


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def put(app, name, text, sync):
    nodes = list(named(app, name, "text"))
    if not nodes:
        return 1
    node = nodes[0]
    # As a keyboard would: a read-only field takes nothing (Qt may call it editable as well).
    states = states_of(node)
    editable = "editable" in states and "read only" not in states
    pieces = runs(text)
    # Ctrl+A selects the text, which the first typed character replaces; an insertion only adds.
    keys = ["ctrl+a"] + ([] if pieces and typeable(pieces[0][0]) else ["BackSpace"])
    subprocess.run(["xdotool", "key", *keys], check=True, stdout=subprocess.DEVNULL)
    so_far = ""
    for piece in pieces:
        if typeable(piece[0]):
            subprocess.run(["xdotool", "type", "--delay", "20", piece], check=True,
                           stdout=subprocess.DEVNULL)
        elif editable:
            # At the end, where the typing left the cursor. Qt counts the offset and the length
            # in UTF-16 units (its characterCount too): 𝄞 is two of them.
            units = len(piece.encode("utf-16-le")) // 2
            node.queryEditableText().insertText(node.queryText().characterCount, piece, units)
        so_far += piece
        if sync:
            deadline = time.monotonic() + 5
            while text_of(node) != so_far:
                if time.monotonic() > deadline:
                    print(text_of(node))
                    return 1
                time.sleep(0.05)
    return 0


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
            node.queryComponent().grabFocus()  # Qt answers False even when it did
            return 0
        return 1
    if command == "focused":
        for node in named(app, argv[2]):
            parent = node.parent
            if "focused" in states_of(node) or (parent and "focused" in states_of(parent)):
                return 0
        return 1
    if command == "put":
        return put(app, argv[2], argv[3], argv[4:] == ["sync"])
    if command == "names":
        for node in walk(app):
            if node.getRoleName() == argv[2] and showing(node):
                print(node.name)
        return 0
    print(__doc__, file=sys.stderr)
    return 64


def run(argv):
    try:
        return main(argv)
    except Exception as error:  # the bus or the program went away between calls
        print(error, file=sys.stderr)
        return 2


def serve():
    """One process for all the questions of a test: starting Python and AT-SPI costs more
    than the question."""
    global PID, WINDOW
    import contextlib
    import io

    for line in sys.stdin:
        words = line.rstrip("\n").split("\t")
        PID, WINDOW = None, None
        if words and words[0].startswith("pid="):
            PID = int(words.pop(0)[len("pid="):] or "0") or None
        if words and words[0].startswith("window="):
            WINDOW = words.pop(0)[len("window="):]
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            status = run([sys.argv[0]] + words)
        text = printed.getvalue().splitlines()
        sys.stdout.write("%d\n%s\n" % (status, text[0] if text else ""))
        sys.stdout.flush()


if __name__ == "__main__":
    if sys.argv[1:] == ["serve"]:
        serve()
        sys.exit(0)
    sys.exit(run(sys.argv))
