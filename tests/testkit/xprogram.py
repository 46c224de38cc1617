# SPDX-License-Identifier: MIT
"""The real Linux program in a private X session, as its drivers see it: one
run of it, its window as the X server and openbox report it, the pictures its
portraits should show, and a checker of what reached the screen."""

import argparse
import os
import re
import subprocess

from testkit.bitmap import Bitmap
from testkit.driver import Scratch, run
from testkit.layout import CAPTION, FRAME_POSITION, LABEL_ROWS, PORTRAITS
from testkit.poll import poll, until
from testkit.report import Failure, ok
from testkit.xsession import XSession

WAIT = 30  # seconds; a bound for slow machines and sanitized builds, not a pause
SCREEN = (1024, 768)

ERROR_BOX_TITLE = "vandrel"
NORMAL, HOVER, SELECTED = 1, 2, 3


def is_light(colour):
    return min(colour) >= 0x90


def scenario_parser(scenarios):
    """Reads `--program PATH --graph DIR SCENARIO`, the paths made absolute."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, type=os.path.abspath)
    parser.add_argument("--graph", required=True, type=os.path.abspath)
    parser.add_argument("scenario", choices=scenarios)
    return parser


def run_in_session(name, job, screen=SCREEN, logs=("vandrel.log",)):
    """Runs job(session) in an X session of `screen` pixels on a fresh scratch
    folder, or job(scratch) with the folder alone when `screen` is None, in
    the drivers' frame; returns the exit status. A failed check shows the
    `logs` of the scratch folder."""
    def job_in_session():
        with Scratch(name) as scratch:
            if screen is None:
                return job(scratch)
            with XSession(scratch, *screen, logs=logs) as session:
                return job(session)
    return run(job_in_session)


class Program:
    """One run of the program under test, in `workdir`."""

    def __init__(self, session, binary, workdir, scale=None, arguments=(), wrapper=(),
                 argv=None):
        self.session = session
        env = dict(session.env, QT_QPA_PLATFORM="xcb")
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            env.pop(name, None)
        if scale is not None:
            env["QT_SCALE_FACTOR"] = str(scale)
        if argv is None:
            self.process = session.start([*wrapper, binary, *arguments], "vandrel.log",
                                         env=env, cwd=workdir)
        else:  # the program sees `argv` as its whole argument list, argv[0] too
            self.process = session.start(argv, "vandrel.log", env=env, cwd=workdir,
                                         executable=binary)

    def log(self):
        return self.session.log("vandrel.log")

    def expect_running(self, when):
        if self.process.poll() is not None:
            raise Failure(f"the program ended {when} with status {self.process.returncode}; "
                          f"its output:\n{self.log()}")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Window:
    """The program's main window as the X server and openbox see it."""

    def __init__(self, session, program):
        self.session = session
        self.id = poll(lambda: program.expect_running("before its window appeared")
                       or session.visible_windows(CAPTION), WAIT,
                       f'a visible window titled "{CAPTION}"')[0]

    def prop(self, name):
        return self.session.run("xprop", "-id", str(self.id), name, check=False)

    def client_geometry(self):
        info = self.session.run("xwininfo", "-id", str(self.id))
        field = lambda name: int(re.search(rf"{name}:\s+(-?\d+)", info).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def frame_extents(self):
        """(left, right, top, bottom), once openbox has framed the window."""
        found = re.search(r"= (\d+), (\d+), (\d+), (\d+)", self.prop("_NET_FRAME_EXTENTS"))
        return tuple(int(v) for v in found.groups()) if found else None

    def size_hints(self):
        hints = self.prop("WM_NORMAL_HINTS")
        sizes = {}
        for kind in ("minimum", "maximum"):
            found = re.search(rf"program specified {kind} size: (\d+) by (\d+)", hints)
            sizes[kind] = (int(found.group(1)), int(found.group(2))) if found else None
        return sizes

    def allowed_actions(self):
        return set(re.findall(r"_NET_WM_ACTION_\w+", self.prop("_NET_WM_ALLOWED_ACTIONS")))

    def motif_hints(self):
        found = re.search(r"= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+)",
                          self.prop("_MOTIF_WM_HINTS"))
        return tuple(int(v, 16) for v in found.groups()) if found else None


class Art:
    """What the portraits should look like on screen, built from the picture
    files in the program's working directory."""

    def __init__(self, graph):
        self.graph = graph
        self.cache = {}

    def bitmap(self, stem, state):
        name = f"{stem}_{state}.bmp"
        if name not in self.cache:
            self.cache[name] = Bitmap(os.path.join(self.graph, name))
        return self.cache[name]

    def expected(self, states):
        """{(x, y): colour} in client pixels for every portrait pixel that is not
        keyed out, later portraits covering earlier ones."""
        pixels = {}
        for name, portrait in PORTRAITS.items():
            left, top, width, height = portrait.bounds
            for x, y, colour in self.bitmap(portrait.stem, states[name]).opaque_pixels():
                if x < width and y < height:
                    pixels[(left + x, top + y)] = colour
        return pixels


def portrait_states(**changes):
    states = dict.fromkeys(PORTRAITS, NORMAL)
    states.update(changes)
    return states


class Checker:
    """Looks at the main window's client area on screen, at the program's scale."""

    def __init__(self, session, art, scale=1):
        self.session, self.art, self.scale = session, art, scale
        self.origin = None

    def ok(self, message):
        ok(message)

    def client_point(self, x, y):
        """The screen position of client pixel (x, y)."""
        return self.origin[0] + x * self.scale, self.origin[1] + y * self.scale

    def portrait_centre(self, name):
        left, top, width, height = PORTRAITS[name].bounds
        return self.client_point(left + width // 2, top + height // 2)

    def mismatches(self, expected):
        screen = self.session.screenshot()
        wrong = []
        for (x, y), colour in expected.items():
            sx, sy = self.client_point(x, y)
            for dy in range(self.scale):
                for dx in range(self.scale):
                    seen = screen.at(sx + dx, sy + dy)
                    if seen != colour:
                        wrong.append(((x, y), colour, seen))
        if not wrong:
            return None
        (x, y), colour, seen = wrong[0]
        return (f"{len(wrong)} of {len(expected) * self.scale ** 2} screen pixels differ from "
                f"the files, first at client ({x}, {y}): file #{bytes(colour).hex()}, "
                f"screen #{bytes(seen).hex()}")

    def expect_portraits(self, states, what):
        until(lambda: self.mismatches(self.art.expected(states)), WAIT, what)
        self.ok(what)

    def expect_change(self, before, after, what):
        # The check below only means something if the files tell the states apart.
        if self.art.expected(before) == self.art.expected(after):
            raise Failure(f"{what}: the art of the two states is the same, the check is void")
        self.expect_portraits(after, what)

    def hover(self, name):
        self.session.run("xdotool", "mousemove", *map(str, self.portrait_centre(name)))

    def click(self, name):
        self.hover(name)
        self.session.run("xdotool", "click", "1")

    def label_rows_lit(self):
        screen = self.session.screenshot()
        lit = []
        for left, top, width, height in LABEL_ROWS:
            lit.append(any(is_light(screen.at(*self.client_point(left + x, top + y)))
                           for y in range(height) for x in range(width)))
        return lit


def check_frame(window, checker, client_size, check_position):
    extents = poll(window.frame_extents, WAIT, "openbox framed the window")
    left, top, width, height = window.client_geometry()
    if (width, height) != client_size:
        raise Failure(f"client size {width}x{height}, expected {client_size[0]}x{client_size[1]}")
    checker.ok(f"client area is {width}x{height}")
    if check_position:
        frame = (left - extents[0], top - extents[2])
        if frame != FRAME_POSITION:
            raise Failure(f"frame top-left at {frame} (client at {left}, {top}, frame extents "
                          f"{extents}), expected {FRAME_POSITION}")
        checker.ok(f"frame at {frame}, client at ({left}, {top}) inside frame extents {extents}")
    checker.origin = (left, top)

    sizes = window.size_hints()
    if sizes["minimum"] != client_size or sizes["maximum"] != client_size:
        raise Failure(f"WM_NORMAL_HINTS min {sizes['minimum']} max {sizes['maximum']}, "
                      f"expected both {client_size}")
    checker.ok(f"fixed size: minimum = maximum = {client_size}")

    actions = poll(window.allowed_actions, WAIT, "openbox published the allowed actions")
    unwanted = {a for a in actions if a.startswith("_NET_WM_ACTION_MAXIMIZE")
                or a == "_NET_WM_ACTION_RESIZE"}
    missing = {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE"} - actions
    if unwanted or missing:
        raise Failure(f"_NET_WM_ALLOWED_ACTIONS {sorted(actions)}: "
                      f"should lack {sorted(unwanted)}, should have {sorted(missing)}")
    checker.ok("the window manager offers close and minimise, neither maximise nor resize")

    flags, functions, decorations = window.motif_hints() or (0, 0, 0)
    # In both fields bit 0 ("all") inverts the meaning of the other bits.
    offers = lambda field, bit: bool(field & 1) != bool(field & bit)
    if not (flags & 1 and flags & 2) or offers(functions, 0x10) or offers(decorations, 0x40) \
            or not offers(functions, 0x08) or not offers(decorations, 0x20):
        raise Failure(f"_MOTIF_WM_HINTS {window.prop('_MOTIF_WM_HINTS').strip()}: expected "
                      "a minimise function and button and no maximise function or button")
    checker.ok("the Motif hints ask for a minimise button and no maximise button")


def close_through_window_manager(session, program):
    session.run("wmctrl", "-F", "-c", CAPTION)
    try:
        status = program.process.wait(5)
    except subprocess.TimeoutExpired:
        raise Failure("the program was still running 5 s after the window manager closed its "
                      "window") from None
    if status != 0:
        raise Failure(f"the program ended with status {status}; its output:\n{program.log()}")
    ok("closing the window through the window manager ends the program, status 0")


