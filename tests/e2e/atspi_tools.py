"""Works the menus' windows through the accessibility bus alone, as a screen reader would:
presses "Resistors in Parallel..." and takes the program's answer within a second while the
modal window it opens stays up, its boxes named R1, R2, R3 and RX; then opens the Tools window
from its menu items, finds it as a frame, and reads nothing of its hidden pages as showing.

Usage: atspi_tools.py PID TIMEOUT_SECONDS
Exits 0 when all of it holds, 1 with a sentence on stderr otherwise.
"""

import sys

import pyatspi

from atspi_support import (Failure, application, descendants, find, press, showing, start,
                           wait_for)

# A press is answered at once; a window that ran an event loop of its own inside the press would
# hold the answer until it was closed.
LONGEST_ANSWER_SECONDS = 1.0


def press_promptly(node, what):
    seconds = press(node)
    if seconds > LONGEST_ANSWER_SECONDS:
        raise Failure(f"pressing {what} was answered after {seconds:.1f} s")


def menu_item(app, name):
    return wait_for(f"the {name} menu item", lambda: find(app, pyatspi.ROLE_MENU_ITEM, name))


def check_parallel_window(app):
    press_promptly(menu_item(app, "Resistors in Parallel..."), "Resistors in Parallel...")
    window = wait_for("the parallel window",
                      lambda: find(app, pyatspi.ROLE_DIALOG, "RESISTORS IN PARALLEL"))
    wait_for("the parallel window to show", lambda: window if showing(window) else None)
    window.clearCache()
    boxes = [node.name for node in descendants(window) if node.getRole() == pyatspi.ROLE_TEXT]
    if sorted(boxes) != ["R1", "R2", "R3", "RX"]:
        raise Failure(f"the parallel window's boxes are named {boxes}, not R1, R2, R3 and RX")
    close = wait_for("the parallel window's Close button",
                     lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Close"))
    press_promptly(close, "Close")
    wait_for("the parallel window to close", lambda: None if showing(window) else window)


def tools_frame(app):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_FRAME and node.name == "Zorvane Tools":
            return node
    return None


def showing_within_hidden_pages(frame):
    """The names of objects that read as showing though a page around them is hidden."""
    frame.clearCache()
    pages = find(frame, pyatspi.ROLE_LAYERED_PANE)
    if pages is None:
        raise Failure("the Tools window has no pane of pages")
    leaks = []
    shown = 0
    for i in range(pages.childCount):
        page = pages.getChildAtIndex(i)
        if showing(page):
            shown += 1
            continue
        leaks += [f"{node.getRoleName()} {node.name!r}" for node in descendants(page)
                  if showing(node)]
    if shown != 1:
        raise Failure(f"{shown} pages of the Tools window read as showing, not one")
    return leaks


def check_tools_window(app):
    press_promptly(menu_item(app, "Colour Code..."), "Colour Code...")
    frame = wait_for("the Tools window as a frame", lambda: tools_frame(app))
    for item, content in (("Colour Code...", "Copy"), ("Nearest Value...", "Standard value")):
        press_promptly(menu_item(app, item), item)
        wait_for(f"what {item} opens",
                 lambda: next((node for node in descendants(frame)
                               if node.name == content and showing(node)), None))
        leaks = showing_within_hidden_pages(frame)
        if leaks:
            raise Failure(f"after {item}, hidden pages read as showing: {', '.join(leaks[:5])}")


def main():
    app = wait_for("the program on the accessibility bus", application)
    wait_for("the 4K7 picture at start-up", lambda: find(app, pyatspi.ROLE_LABEL, "4K7"))
    check_parallel_window(app)
    check_tools_window(app)
    print("ok - menu presses answered at once; the Tools window is a frame showing one page")


start(sys.argv)
try:
    main()
except Failure as failure:
    print(f"atspi_tools: {failure}", file=sys.stderr)
    sys.exit(1)
