#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Vandrel.exe under Wine with openbox managing the display, as on a
Linux desktop: the window manager is told the window has one size, offers
neither maximise nor resize, and holds it to that size whether its frame's
corner is dragged or a program asks for another size; the screen around and
inside the window stays as it was. A click whose picture is missing shows
one error box, which takes the keyboard, and opens the file once.

Usage: under-openbox.py VANDREL_EXE SOURCE_DIR
"""
import os
import shutil
import sys

from testkit.driver import Scratch, run
from testkit.layout import CLIENT_SIZE
from testkit.poll import poll
from testkit.report import Failure, ok, require
from testkit.spots import Spots
from testkit.wine import LOG, PATIENCE, Desktop, Program
from testkit.xprogram import Checker, Window, check_frame

ERROR_BOX = "Vandrel"
GROWN = (CLIENT_SIZE[0] + 120, CLIENT_SIZE[1] + 90)


def frame_of(window):
    """The frame's outer rectangle on screen: (left, top, width, height)."""
    left, top, width, height = window.client_geometry()
    extents = window.frame_extents()
    return (left - extents[0], top - extents[2], width + extents[0] + extents[1],
            height + extents[2] + extents[3])


def drag_corner(session, window):
    left, top, width, height = frame_of(window)
    corner = (left + width - 1, top + height - 1)
    session.run("xdotool", "mousemove", *map(str, corner), "mousedown", "1")
    for step in (20, 60, 120):
        session.run("xdotool", "mousemove", str(corner[0] + step), str(corner[1] + step))
    session.run("xdotool", "mouseup", "1")


def ask_xdotool(session, window):
    session.run("xdotool", "windowsize", str(window.id), *map(str, GROWN))


def ask_wmctrl(session, window):
    session.run("wmctrl", "-i", "-r", str(window.id), "-e", f"0,-1,-1,{GROWN[0]},{GROWN[1]}")


ATTEMPTS = [
    ("its frame's corner dragged", drag_corner),
    ("a size asked with xdotool windowsize", ask_xdotool),
    ("a size asked with wmctrl", ask_wmctrl),
]


def handled(session, window):
    """Returns once openbox has handled all that came before: it sets and
    clears a state in the order of its requests."""
    states = lambda: window.prop("_NET_WM_STATE")
    session.run("wmctrl", "-i", "-r", str(window.id), "-b", "add,above")
    poll(lambda: "_NET_WM_STATE_ABOVE" in states(), PATIENCE, "openbox raised the window")
    session.run("wmctrl", "-i", "-r", str(window.id), "-b", "remove,above")
    poll(lambda: "_NET_WM_STATE_ABOVE" not in states(), PATIENCE, "openbox lowered the window")


def opens_of(root, name, since):
    """How often the program opened the file `name` since the log had `since` bytes."""
    with open(os.path.join(root, LOG), "rb") as log:
        log.seek(since)
        return log.read().decode(errors="replace").count(f'CreateFileW L"graph/{name}"')


def one_box_for_one_failed_click(desktop, root, work, exe, spots):
    # Wine's file channel names every file the program opens.
    program = Program(desktop, work, exe, env={"WINEDEBUG": "-all,trace+file"})
    window = program.main_window()
    program.wait_until_shown("ten calm portraits", spots.showing())
    program.point(window, spots.at("Malok"))
    program.wait_until_shown("Malok lit", spots.showing(Malok=2))
    # Malok is chosen, then the click's next picture is missing.
    os.remove(os.path.join(work, "graph", "peleng_1.bmp"))
    since = os.path.getsize(os.path.join(root, LOG))
    desktop.tool("click", "1")
    program.wait_for("the error box", lambda: program.window(ERROR_BOX))
    desktop.tool("key", "Return")  # openbox gives the box the keyboard; the pointer stays on Malok
    program.wait_for("the box to go", lambda: program.window(ERROR_BOX) is None)
    program.point(window, spots.at("Trader"))
    program.wait_for("Trader lit or another box", lambda: program.window(ERROR_BOX) or all(
        program.screenshot().at(*at) == colour
        for at, colour in spots.showing(Malok=3, Trader=2).items()))
    require(program.window(ERROR_BOX) is None, "OK on the box opened a second one")
    opens = opens_of(root, "peleng_1.bmp", since)
    require(opens == 1, f"the click opened peleng_1.bmp once, not {opens} times")
    ok("a click whose picture is missing shows one box, gone with Return, and opens the file once")
    require(program.close() == 0, "closing the window ends the program with code 0")


def main(exe, source_dir):
    with Scratch("openbox") as root, Desktop(root, window_manager=True) as desktop:
        session = desktop.session
        work = os.path.join(root, "work")
        shutil.copytree(os.path.join(source_dir, "graph"), os.path.join(work, "graph"))
        shutil.copy(exe, work)
        spots = Spots(os.path.join(work, "graph"))
        program = Program(desktop, work, os.path.basename(exe))
        window = Window(session, program)
        check_frame(window, Checker(session, None), CLIENT_SIZE, check_position=False)
        program.wait_until_shown("ten calm portraits", spots.showing())
        frame = frame_of(window)
        before = session.screenshot()
        for what, attempt in ATTEMPTS:
            attempt(session, window)
            handled(session, window)
            require(frame_of(window) == frame,
                    f"with {what} the frame is {frame_of(window)}, not {frame}")
            after = session.screenshot()
            if after.rgb != before.rgb:
                after.save_png(os.path.abspath("wine-openbox.png"), 0, 0, after.width,
                               after.height)
                raise Failure(f"with {what} the screen changed; it is in wine-openbox.png")
            ok(f"with {what} the window keeps its size and the screen is unchanged")
        require(program.close() == 0, "closing the window ends the program with code 0")
        one_box_for_one_failed_click(desktop, root, work, os.path.basename(exe), spots)
    ok("every check passed")


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
