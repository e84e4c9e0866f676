#!/usr/bin/env python3
"""Drives Veltrace's window on an X display: starts the program, finds its window, captures
it, reads pixels, sends keys and clicks, and closes it as a window manager would.

Used by scripts/run.sh, scripts/screenshot.sh, the install check of scripts/test.sh and the
end-to-end test. Needs xdotool, xwininfo and ImageMagick's import and convert on PATH, and Xvfb
for a virtual display; without one, the program runs on $DISPLAY.

Command line:  veltraceWindow.py capture [--virtual-display] PROGRAM CLOSE-WINDOW-TOOL OUTPUT.png
starts PROGRAM, waits for its first frame, writes OUTPUT.png, closes the window and exits
with the program's exit status; with --virtual-display all of that happens on a display of its
own (Xvfb).
"""

import os
import subprocess
import sys
import time

SKY = (0x50, 0x50, 0x90)
BOARD_WIDTH, BOARD_HEIGHT = 854, 480
SURFACE_SIDE = 320


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


class VirtualDisplay:
    """An Xvfb server for the duration of a with-block, set as $DISPLAY. The server picks a
    free display number itself (-displayfd), so that several can start at the same time."""

    def __enter__(self):
        readEnd, writeEnd = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writeEnd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(writeEnd,), stderr=subprocess.DEVNULL)
        os.close(writeEnd)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(readEnd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
        os.close(readEnd)
        self.previous = os.environ.get("DISPLAY")
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        return self

    def __exit__(self, *exception):
        self.server.terminate()
        self.server.wait()
        if self.previous is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = self.previous


class Frame:
    """A captured picture of a window: width, height and rows of (r, g, b)."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def block(self, left, top, width, height):
        """The bytes of a rectangle, row after row; equal blocks show equal pixels."""
        rows = []
        for y in range(top, top + height):
            i = 3 * (y * self.width + left)
            rows.append(self.data[i:i + 3 * width])
        return b"".join(rows)

    def save(self, path):
        subprocess.run(["convert", "-size", f"{self.width}x{self.height}", "-depth", "8",
                        "rgb:-", path], input=self.data, check=True)

    def findBoard(self):
        """The window position of the drawing board's top-left pixel, found from the sky of the
        first-person view: its top row is sky from board column 320 to 853. None if absent."""
        run_length = BOARD_WIDTH - SURFACE_SIDE
        sky = bytes(SKY)
        for y in range(self.height):
            row = self.block(0, y, self.width, 1)
            x = 0
            while x + run_length <= self.width:
                if row[3 * x:3 * x + 3] != sky:
                    x += 1
                    continue
                start = x
                while x < self.width and row[3 * x:3 * x + 3] == sky:
                    x += 1
                if x - start >= run_length and start >= SURFACE_SIDE:
                    return start - SURFACE_SIDE, y
        return None


class VeltraceWindow:
    def __init__(self, program, closeTool, args=()):
        self.closeTool = closeTool
        self.process = subprocess.Popen([program, *args])
        self.id = self.waitForWindow()

    def waitForWindow(self, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"Veltrace ended early with status {self.process.returncode}")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Veltrace$"],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        raise RuntimeError("no window named Veltrace appeared")

    def geometry(self):
        info = run("xwininfo", "-id", self.id)
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def capture(self):
        data = subprocess.run(["import", "-window", self.id, "-depth", "8", "rgb:-"],
                              check=True, capture_output=True).stdout
        _, _, width, height = self.geometry()
        return Frame(width, height, data)

    def waitForFrame(self, accept, what, timeout=60.0):
        """Captures until accept(frame) holds and returns that frame; raises after timeout."""
        deadline = time.monotonic() + timeout
        while True:
            frame = self.capture()
            if accept(frame):
                return frame
            if time.monotonic() > deadline:
                raise RuntimeError(f"timed out waiting for {what}")
            time.sleep(0.1)

    def waitForBoard(self, timeout=60.0):
        frame = self.waitForFrame(lambda f: f.findBoard() is not None,
                                  "the drawing board with the first-person view", timeout)
        return frame, frame.findBoard()

    def focus(self):
        run("xdotool", "windowfocus", "--sync", self.id)

    def key(self, name):
        self.focus()
        run("xdotool", "key", name)

    def click(self, x, y):
        run("xdotool", "mousemove", "--window", self.id, str(x), str(y))
        run("xdotool", "click", "1")

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        """Ends the program if it is still running, so that a failed check leaves nothing."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def close(self, timeout=60.0):
        """Asks the window to close and returns the program's exit status."""
        run(self.closeTool, self.id)
        return self.process.wait(timeout)


def capture(program, closeTool, output):
    with VeltraceWindow(program, closeTool) as window:
        window.waitForBoard()
        # One more moment so that the first frame's text is drawn too.
        time.sleep(0.5)
        window.capture().save(output)
        return window.close()


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments[:1] != ["capture"]:
        sys.exit(__doc__)
    virtual = "--virtual-display" in arguments
    arguments = [a for a in arguments[1:] if a != "--virtual-display"]
    if len(arguments) != 3:
        sys.exit(__doc__)
    if virtual:
        with VirtualDisplay():
            sys.exit(capture(*arguments))
    sys.exit(capture(*arguments))
