"""Decodes 4K7 in the running program through the accessibility bus alone, as a screen reader or
switch access would: the "Decode Unknown" menu item's action, then the press actions of the
Yellow, Violet, Red and Gold colour buttons; reads the value panel and the picture's description
back.

Usage: atspi_decode.py PID TIMEOUT_SECONDS
Exits 0 when both read back as expected, 1 with a sentence on stderr otherwise.
"""

import sys

import pyatspi

from atspi_support import Failure, application, find, press, sensitive, start, wait_for


def main():
    app = wait_for("the program on the accessibility bus", application)
    decode = wait_for(
        "the Decode Unknown menu item",
        lambda: find(app, pyatspi.ROLE_MENU_ITEM, "Decode Unknown"))
    wait_for("the 4K7 picture at start-up",
             lambda: find(app, pyatspi.ROLE_LABEL, "4K7"))
    press(decode)
    wait_for("decode mode", lambda: find(app, pyatspi.ROLE_LABEL, "Click First Colour"))

    for colour in ("Yellow", "Violet", "Red", "Gold"):
        button = wait_for(f"the {colour} button",
                          lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, colour))
        # Gold becomes available with the third band, once the two before it are in.
        wait_for(f"the {colour} button to be available",
                 lambda: button if sensitive(button) else None)
        press(button)

    value = wait_for("the decoded value",
                     lambda: find(app, pyatspi.ROLE_LABEL, starts_with="4K7  "))
    if value.name != "4K7  5%":
        raise Failure(f"the value panel reads {value.name!r}, not '4K7  5%'")
    picture = wait_for("the picture", lambda: find(app, pyatspi.ROLE_IMAGE, "Resistor picture"))
    expected = "4K7: yellow, violet, red, gold"
    if picture.description != expected:
        raise Failure(f"the picture is described as {picture.description!r}, not {expected!r}")
    print(f"ok - decoded by actions alone: {value.name!r}, picture {picture.description!r}")


start(sys.argv)
try:
    main()
except Failure as failure:
    print(f"atspi_decode: {failure}", file=sys.stderr)
    sys.exit(1)
