#!/usr/bin/env python3
"""Veltrace in a real window: starts the program on the X display, checks what the drawing
board shows, drives it with the keyboard and the mouse like a user, and closes the window.

Usage: endToEnd.py VELTRACE CLOSE-WINDOW-TOOL OUTPUT-FOLDER
It runs on a virtual X display of its own (Xvfb).
The captures of every step are left in OUTPUT-FOLDER for a look.
"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "scripts"))
from veltraceWindow import SKY, SURFACE_SIDE, BOARD_HEIGHT, VeltraceWindow, VirtualDisplay  # noqa: E402

FIRST_PERSON_WIDTH = 534
failures = []
checks = 0


def check(condition, message):
    global checks
    checks += 1
    print(("ok   " if condition else "FAIL ") + message, flush=True)
    if not condition:
        failures.append(message)


class Board:
    """The board's two pictures inside a captured frame."""

    def __init__(self, frame, origin):
        self.frame, (self.x, self.y) = frame, origin

    def surfaceView(self):
        return self.frame.block(self.x, self.y, SURFACE_SIDE, SURFACE_SIDE)

    def firstPerson(self):
        return self.frame.block(self.x + SURFACE_SIDE, self.y, FIRST_PERSON_WIDTH, BOARD_HEIGHT)

    def controls(self):
        """The row of controls above the board, with the heading and the time text."""
        return self.frame.block(0, 0, self.frame.width, self.y)

    def uncovered(self):
        return self.frame.block(self.x, self.y + SURFACE_SIDE, SURFACE_SIDE, BOARD_HEIGHT - SURFACE_SIDE)


WINDOW_BACKGROUND = (0xc0, 0xc0, 0xc0)


def widgetSpans(frame, y, right):
    """The runs of pixels on row y, left of `right`, that are not the window's background:
    the controls that the row crosses, from left to right, as (first, last) columns."""
    spans, start = [], None
    for x in range(right + 1):
        inside = x < right and frame.pixel(x, y) != WINDOW_BACKGROUND
        if inside and start is None:
            start = x
        elif not inside and start is not None:
            if x - start >= 20:
                spans.append((start, x - 1))
            start = None
    return spans


def chooserRect(board):
    """The world chooser, the second control of the row above the board, as
    (left, top, right, bottom), all inclusive."""
    frame = board.frame
    for y in range(board.y - 1, -1, -1):
        spans = widgetSpans(frame, y, frame.width)
        if len(spans) >= 2 and spans[1][1] - spans[1][0] >= 60:
            left, right = spans[1]
            top = y
            while top > 0 and frame.pixel((left + right) // 2, top - 1) != WINDOW_BACKGROUND:
                top -= 1
            return left, top, right, y
    raise RuntimeError("no world chooser found above the board")


def secondItemCentre(frame, chooser):
    """In the open drop-down list under the chooser, the middle of the second item, found
    from the highlight of the first (selected) item: a band of strong blue. It is looked for
    near the list's right edge, where no text crosses it."""
    isHighlight = lambda p: p[2] > p[0] + 80
    x, y = chooser[2] - 6, chooser[3] + 1
    while y < frame.height and not isHighlight(frame.pixel(x, y)):
        y += 1
    top = y
    while y < frame.height and isHighlight(frame.pixel(x, y)):
        y += 1
    if y >= frame.height or y - top < 8:
        raise RuntimeError("the chooser's list did not open")
    return top + 3 * (y - top) // 2


def share(block, accept):
    pixels = [tuple(block[i:i + 3]) for i in range(0, len(block), 3)]
    return sum(1 for p in pixels if accept(p)) / len(pixels)


def main(program, closeTool, outputFolder):
    os.makedirs(outputFolder, exist_ok=True)
    with VirtualDisplay(), VeltraceWindow(program, closeTool, ["--ignored", "arguments"]) as window:
        return drive(window, outputFolder)


def drive(window, outputFolder):
    _, _, width, height = window.geometry()
    check((width, height) == (880, 620), f"the window is 880 x 620 (it is {width} x {height})")

    frame, origin = window.waitForBoard()
    frame.save(os.path.join(outputFolder, "1-start.png"))
    board = Board(frame, origin)
    check(origin[0] >= 0 and origin[1] >= 0, f"the board lies in the window, at {origin}")

    # Start: Earth from the side, the first-person view with sky above the ground.
    check(share(board.surfaceView(), lambda p: p != (0, 0, 0)) > 0.2,
          "the surface view shows the Earth in the left square")
    check(share(board.uncovered(), lambda p: p == (0, 0, 0)) == 1.0,
          "the board below the surface view is black")
    top = frame.block(board.x + SURFACE_SIDE, board.y, FIRST_PERSON_WIDTH, 1)
    bottom = frame.block(board.x + SURFACE_SIDE, board.y + BOARD_HEIGHT - 1, FIRST_PERSON_WIDTH, 1)
    check(share(top, lambda p: p == SKY) == 1.0, "the first-person view has sky in its top row")
    check(share(bottom, lambda p: p not in (SKY, (0, 0, 0))) > 0.9,
          "the first-person view has ground in its bottom row")

    def settledAfter(action, changed, what, name):
        """Does `action`, waits until the window shows `changed`, lets the handler's drawing
        settle and returns the board as it is then; saves the capture as `name`."""
        action()
        window.waitForFrame(lambda f: changed(Board(f, origin)), what)
        time.sleep(0.3)
        after = Board(window.capture(), origin)
        after.frame.save(os.path.join(outputFolder, f"{name}.png"))
        return after

    def press(key, traces, name):
        """Keys that trace change both pictures and the heading or time text; the others only
        turn or zoom the surface view."""
        nonlocal board
        before = board
        watched = Board.firstPerson if traces else Board.surfaceView
        after = settledAfter(lambda: window.key(key), lambda b: watched(b) != watched(before),
                             f"the board to change after {key}", name)
        check(after.surfaceView() != before.surfaceView(), f"{key}: the surface view changes")
        word = "changes" if traces else "stays"
        check((after.firstPerson() != before.firstPerson()) == traces, f"{key}: the first-person view {word}")
        check((after.controls() != before.controls()) == traces, f"{key}: the row of controls {word}")
        board = after

    press("w", True, "2-after-W")
    press("d", True, "3-after-D")
    press("j", False, "4-after-J")
    press("u", False, "5-after-U")

    # Another world with the mouse: open the chooser and take its second item, "Ball".
    before = board
    chooser = chooserRect(board)
    middle = (chooser[0] + chooser[2]) // 2
    opened = settledAfter(lambda: window.click(middle, (chooser[1] + chooser[3]) // 2),
                          lambda b: b.surfaceView() != before.surfaceView(), "the chooser to open",
                          "6-chooser-open")
    after = settledAfter(lambda: window.click(middle, secondItemCentre(opened.frame, chooser)),
                         lambda b: b.firstPerson() != before.firstPerson(),
                         "the board to change after choosing a world", "7-ball")
    check(after.surfaceView() != before.surfaceView(), "another world: the surface view changes")
    check(after.firstPerson() != before.firstPerson(), "another world: the first-person view changes")

    status = window.close()
    check(status == 0, f"closing the window ends the program with status 0 (it was {status})")
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
