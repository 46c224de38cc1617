#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Hands Vandrel.exe, running under Wine, messages from another program, as
automation tools and hostile ones can, each row of the tables in a fresh run:
messages only the system sends, posted with pointers that are not the
window's or to end it; DPI changes far outside what any screen has; clicks
and moves delivered while an error box has disabled the window. After each
the program runs on, no other window has opened, and the window shows what
it should.

Usage: hostile-messages.py VANDREL_EXE MESSAGE_SENDER_EXE SOURCE_DIR
"""
import collections
import os
import shutil
import subprocess
import sys

from testkit.driver import Scratch, run
from testkit.layout import CAPTION, CLIENT_SIZE, LABEL_ROWS
from testkit.poll import poll
from testkit.report import Failure, ok, require
from testkit.spots import Spots
from testkit.wine import CALM_SPOT, ISOLATED, PATIENCE, SCREEN, Desktop, Program

WM_DESTROY, WM_NCDESTROY = 0x0002, 0x0082
WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP = 0x0200, 0x0201, 0x0202
WM_DPICHANGED, WM_GETDPISCALEDSIZE = 0x02E0, 0x02E4
MK_LBUTTON = 0x0001
ERROR_BOX = "Vandrel"
CORNER = (5, 5)  # on the program's logo, at every scale: nothing answers the pointer there


def dpi(value):
    """A DPI as WM_DPICHANGED's wParam carries it, the same on both axes."""
    return value << 16 | value


def scaled(size, value):
    return tuple(side * value // 96 for side in size)


# Each row: what is delivered, as the sender's arguments, and the client size
# the window has after it.
SystemRow = collections.namedtuple("SystemRow", "what messages client")
SYSTEM_ONLY = [
    SystemRow("WM_DPICHANGED posted, lParam 0", [f"post:{WM_DPICHANGED}:{dpi(192)}:0"],
              CLIENT_SIZE),
    SystemRow("WM_DPICHANGED posted, lParam 0xdeadbeef",
              [f"post:{WM_DPICHANGED}:{dpi(192)}:0xdeadbeef"], CLIENT_SIZE),
    SystemRow("WM_GETDPISCALEDSIZE posted, lParam 0", [f"post:{WM_GETDPISCALEDSIZE}:192:0"],
              CLIENT_SIZE),
    SystemRow("WM_GETDPISCALEDSIZE posted, lParam 0xdeadbeef",
              [f"post:{WM_GETDPISCALEDSIZE}:192:0xdeadbeef"], CLIENT_SIZE),
    SystemRow("WM_DESTROY posted", [f"post:{WM_DESTROY}:0:0"], CLIENT_SIZE),
    SystemRow("WM_NCDESTROY posted", [f"post:{WM_NCDESTROY}:0:0"], CLIENT_SIZE),
    SystemRow("WM_DPICHANGED sent for 1 DPI", [f"send:{WM_DPICHANGED}:{dpi(1)}:place"],
              scaled(CLIENT_SIZE, 48)),
    SystemRow("WM_DPICHANGED sent for 10000 DPI", [f"send:{WM_DPICHANGED}:{dpi(10000)}:place"],
              scaled(CLIENT_SIZE, 960)),
    SystemRow("WM_DPICHANGED sent for 65535 DPI", [f"send:{WM_DPICHANGED}:{dpi(65535)}:place"],
              scaled(CLIENT_SIZE, 960)),
]


def mouse(how, message, buttons, at):
    return f"{how}:{message}:{buttons}:{at[1] << 16 | at[0]}"


# Each row: what is delivered on a portrait while Malok's error box is up. A
# move over Peleng would load Malok's missing picture again, as Malok is chosen.
BehindRow = collections.namedtuple("BehindRow", "what portrait messages")
BEHIND_A_BOX = [
    BehindRow("a click posted", "Warrior",
              lambda at: [mouse("post", WM_LBUTTONDOWN, MK_LBUTTON, at),
                          mouse("post", WM_LBUTTONUP, 0, at)]),
    BehindRow("a click sent", "Warrior",
              lambda at: [mouse("send", WM_LBUTTONDOWN, MK_LBUTTON, at),
                          mouse("send", WM_LBUTTONUP, 0, at)]),
    BehindRow("a move posted", "Peleng", lambda at: [mouse("post", WM_MOUSEMOVE, 0, at)]),
    BehindRow("a move sent", "Peleng", lambda at: [mouse("send", WM_MOUSEMOVE, 0, at)]),
]


class Run:
    """One run of the program in `work`, and the sender beside it."""

    def __init__(self, desktop, work, exe, sender, spots):
        self.desktop, self.work, self.sender = desktop, work, sender
        # Off every window: the last run may have left the pointer where a portrait now is.
        desktop.tool("mousemove", SCREEN[0] - 1, SCREEN[1] - 1)
        self.program = Program(desktop, work, exe)
        self.window = self.program.main_window()
        self.settled("ten calm portraits", spots.showing())

    def deliver(self, messages):
        result = subprocess.run(ISOLATED + ["wine", self.sender, *messages], cwd=self.work,
                                env=self.desktop.env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            raise Failure(f"the sender failed ({result.returncode}): {result.stdout.strip()}")

    def strangers(self):
        """The titles of the visible windows that are not the main window."""
        titles = [" ".join(self.desktop.tool("getwindowname", window))
                  for window in self.desktop.tool("search", "--onlyvisible", "--name", ".")]
        return sorted(title for title in titles if title and title != CAPTION)

    def settled(self, what, expected):
        """Waits until every pixel of `expected` shows, another window opens
        or the program ends; fails unless the pixels show."""
        def seen():
            if self.program.process.poll() is not None:
                return f"the program ended (code {self.program.process.returncode})"
            if self.strangers():
                return f"windows opened: {self.strangers()}"
            screen = self.program.screenshot()
            return "shown" if all(screen.at(*at) == c for at, c in expected.items()) else None
        outcome = poll(seen, PATIENCE, what)
        require(outcome == "shown", f"{what}: {outcome}")

    def close(self, at=CALM_SPOT):
        require(self.program.close(at) == 0, "closing the window ends the program with code 0")


def system_only(desktop, work, exe, sender, spots):
    for row in SYSTEM_ONLY:
        program = Run(desktop, work, exe, sender, spots)
        program.deliver(row.messages)
        require(program.program.client_size() == row.client,
                f"{row.what}: a client area of {row.client}, not {program.program.client_size()}")
        if row.client == CLIENT_SIZE:
            # A move goes through the queue after what was posted before it.
            program.deliver([mouse("post", WM_MOUSEMOVE, 0, spots.at("Malok"))])
            program.settled(f"{row.what}: Malok lit", spots.showing(Malok=2))
        else:
            require(not program.strangers(), f"{row.what}: windows opened: {program.strangers()}")
        program.close(CORNER if row.client != CLIENT_SIZE else CALM_SPOT)
        ok(f"{row.what}: the window goes on at {row.client[0]} x {row.client[1]}")


def behind_a_box(desktop, work, exe, sender, spots):
    for row in BEHIND_A_BOX:
        program = Run(desktop, work, exe, sender, spots)
        program.program.point(program.window, spots.at("Malok"))
        program.settled("Malok lit", spots.showing(Malok=2))
        desktop.tool("click", "1")
        box = program.program.wait_for("the error box", lambda: program.program.window(ERROR_BOX))
        program.deliver(row.messages(spots.at(row.portrait)))
        program.program.point(box, (10, 10))  # the keyboard follows the pointer
        desktop.tool("key", "Return")
        program.program.wait_for("the box to go", lambda: program.program.window(ERROR_BOX) is None)
        program.program.point(program.window, spots.at("Trader"))
        # Malok keeps the picture its click had loaded when the load failed.
        program.settled(f"{row.what}: Trader lit", spots.showing(Malok=2, Trader=2))
        screen = program.program.screenshot()
        require(all(screen.at(*at) == colour
                    for at, colour in spots.showing(Malok=2, Trader=2).items()),
                f"{row.what} on {row.portrait} behind the box changed a portrait")
        lit = [top for left, top, width, height in LABEL_ROWS
               if any(min(screen.at(x, y)) >= 0x90 for y in range(top, top + height)
                      for x in range(left, left + width))]
        require(not lit, f"{row.what} on {row.portrait} behind the box filled the labels at {lit}")
        program.close()
        ok(f"{row.what} on {row.portrait} behind the error box does nothing")


def main(exe, sender, source_dir):
    with Scratch("hostile") as root, Desktop(root) as desktop:
        work = os.path.join(root, "work")
        graph = os.path.join(work, "graph")
        shutil.copytree(os.path.join(source_dir, "graph"), graph)
        shutil.copy(exe, work)
        shutil.copy(sender, work)
        spots = Spots(graph)
        system_only(desktop, work, os.path.basename(exe), os.path.basename(sender), spots)
        os.remove(os.path.join(graph, "malok_3.bmp"))
        behind_a_box(desktop, work, os.path.basename(exe), os.path.basename(sender), spots)
    ok("every check passed")


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
