"""What the AT-SPI scripts share: finding the program on the accessibility bus, walking its
objects, pressing them, and waiting for what it shows, all with one deadline.

A script calls start(argv) with its command line (PID TIMEOUT_SECONDS) first.
"""

import time

import pyatspi

PID = 0
DEADLINE = 0.0


class Failure(Exception):
    pass


def start(argv):
    global PID, DEADLINE
    PID = int(argv[1])
    DEADLINE = time.monotonic() + float(argv[2])


def wait_for(what, find):
    """Polls find() until it returns something; the program may still be starting."""
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > DEADLINE:
            raise Failure(f"gave up waiting for {what}")
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == PID:
                return app
        except Exception:  # an application that left the bus meanwhile
            continue
    return None


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(node, role, name=None, starts_with=None):
    # Names and states change as the program works; read them afresh.
    node.clearCache()
    for found in descendants(node):
        if found.getRole() != role:
            continue
        if name is not None and found.name != name:
            continue
        if starts_with is not None and not found.name.startswith(starts_with):
            continue
        return found
    return None


def press(node):
    """Presses node by its Press action; returns the seconds the program took to answer."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{node.name!r} has no Press action, only {names}")
    began = time.monotonic()
    action.doAction(names.index("Press"))
    return time.monotonic() - began


def has_state(node, state):
    node.clearCache()
    return node.getState().contains(state)


def sensitive(node):
    return has_state(node, pyatspi.STATE_SENSITIVE)


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)
