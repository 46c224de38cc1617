# SPDX-License-Identifier: MIT
"""The real program in a Wayland session, as most Linux desktops now start one:
weston's headless compositor with XWayland. The program is started as a
desktop would start it, with Qt's Wayland plugin installed and no platform
named, and must come up as an X11 client of XWayland; its window is judged on
weston's own screenshots against the same window under Xvfb, and driven
through AT-SPI presses, which need no pointer.

Usage: wayland.py --program PATH --graph DIR SCENARIO
Each check prints one line; the first that fails ends the scenario."""

import glob
import os
import re
import shutil
import subprocess
import sys

from testkit.accessibility_bus import AccessibilityBus
from testkit.accessible_tree import Tree
from testkit.attitudes import printed_words
from testkit.driver import Scratch, run
from testkit.layout import CAPTION, CLIENT_SIZE, FRAME_POSITION, PORTRAITS
from testkit.pixmap import Pixmap
from testkit.poll import poll, until
from testkit.report import Failure, ok
from testkit.xprogram import (ERROR_BOX_TITLE, SCREEN, SELECTED, WAIT, Art, Checker, Program,
                              Window, portrait_states, scenario_parser)
from testkit.xsession import XSession

DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app",
                             "vandrel.desktop.in")


class WestonSession(XSession):
    """weston, headless, drawing with pixman, in place of Xvfb and openbox: its
    Wayland socket, and the XWayland display it starts for X11 clients. Its
    screenshots come from weston itself, which its --debug allows."""

    def __init__(self, scratch, width, height, logs=()):
        super().__init__(scratch, width, height, window_manager=False, logs=logs)
        self.socket = f"vandrel-wayland-{os.getpid()}"
        self.shots = 0

    def _open(self):
        # Its log holds every Wayland request its clients make, to be read back.
        weston = self.start(["weston", "--backend=headless-backend.so", "--use-pixman", "--debug",
                             "--xwayland", f"--socket={self.socket}", f"--width={self.width}",
                             f"--height={self.height}", "--idle-time=0",
                             "--logger-scopes=log,proto"], "weston.log")

        def display():
            if weston.poll() is not None:
                raise Failure("weston ended at start: " + self.log("weston.log"))
            socket = os.path.join(self.env["XDG_RUNTIME_DIR"], self.socket)
            with open(os.path.join(self.scratch, "weston.log"), errors="replace") as log:
                found = re.search(r"xserver listening on display (:\d+)", log.read())
            return found.group(1) if found and os.path.exists(socket) else None

        # As a Wayland desktop session names them for the programs it starts.
        self.env.update(DISPLAY=poll(display, WAIT, "weston's socket and XWayland's display"),
                        WAYLAND_DISPLAY=self.socket, XDG_SESSION_TYPE="wayland")
        self.env.pop("QT_QPA_PLATFORM", None)

    def requests(self, pattern):
        """The arguments of every Wayland request in weston's log that `pattern` matches."""
        with open(os.path.join(self.scratch, "weston.log"), errors="replace") as log:
            return re.findall(pattern, log.read())

    def screenshot(self, window="root"):
        """The whole of weston's output as weston composed it."""
        if window != "root":
            raise ValueError("weston's screenshots are of the whole output")
        self.shots += 1
        folder = os.path.join(self.scratch, f"shot-{self.shots}")
        os.mkdir(folder)
        subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, check=True,
                       stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
        png = glob.glob(os.path.join(folder, "*.png"))
        if len(png) != 1:
            raise Failure(f"weston-screenshooter left {png} in {folder}")
        data = subprocess.run(["/usr/bin/convert", png[0], "-depth", "8", "ppm:-"], check=True,
                              capture_output=True, timeout=30).stdout
        return Pixmap.from_ppm(data)


class OtherWindow(Window):
    """A window of the program's other than the main one, by its id."""

    def __init__(self, session, window_id):
        self.session, self.id = session, window_id


def push_button(accessible):
    """The first push button at or under `accessible`, depth first."""
    for child in accessible:
        if child is None:
            continue
        if child.getRoleName() == "push button":
            return child
        found = push_button(child)
        if found is not None:
            return found
    return None


class DesktopProgram(Program):
    """The program as a desktop starts it: no platform named, Qt left to choose, unless the
    user names one."""

    def __init__(self, session, binary, workdir, platform=None):
        self.session = session
        env = {name: value for name, value in session.env.items()
               if name not in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS")}
        if platform is not None:
            env["QT_QPA_PLATFORM"] = platform
        self.process = session.start([binary], "vandrel.log", env=env, cwd=workdir)


def workdir_with(scratch, graph, missing=()):
    workdir = os.path.join(scratch, "work")
    if not os.path.exists(workdir):
        shutil.copytree(graph, os.path.join(workdir, "graph"))
        for name in missing:
            os.remove(os.path.join(workdir, "graph", name))
    return workdir


def rows_of(pixmap, left, top, width, height):
    return [pixmap.rgb[((top + y) * pixmap.width + left) * 3:
                       ((top + y) * pixmap.width + left + width) * 3] for y in range(height)]


def find(screen, rows):
    """Where `rows` stand whole in the screenshot, as (left, top), or None. XWayland's window
    positions are its own, not the compositor's, so the picture is looked for."""
    width = len(rows[0]) // 3
    for top in range(screen.height - len(rows) + 1):
        line = screen.rgb[top * screen.width * 3:(top + 1) * screen.width * 3]
        at = line.find(rows[0])
        while at >= 0:
            if at % 3 == 0 and rows_of(screen, at // 3, top, width, len(rows)) == rows:
                return at // 3, top
            at = line.find(rows[0], at + 1)
    return None


def expect_shown(session, rows, what):
    """Waits until weston's screenshot shows `rows` whole; returns where."""
    found = poll(lambda: find(session.screenshot(), rows), WAIT, what)
    ok(f"{what}, at {found}")
    return found


def x11_client_area(scratch, binary, graph, clicks=()):
    """The client area under Xvfb and openbox, after mouse clicks on `clicks`
    (a race, then a profession) and the pointer taken off the window: the X11
    window as the other tests know it."""
    folder = os.path.join(scratch, "x11")
    os.mkdir(folder)
    with XSession(folder, *SCREEN, logs=("vandrel.log",)) as session:
        program = Program(session, binary, workdir_with(folder, graph))
        try:
            window = Window(session, program)
            checker = Checker(session, Art(os.path.join(folder, "work", "graph")))
            checker.origin = window.client_geometry()[:2]
            for name in clicks:
                checker.click(name)
            session.run("xdotool", "mousemove", str(SCREEN[0] - 1), str(SCREEN[1] - 1))
            if clicks:
                words = printed_words(*clicks)
                checker.expect_portraits(
                    portrait_states(**dict.fromkeys(clicks, SELECTED)),
                    f"under X11 the clicks on {' and '.join(clicks)} show both chosen")
                until(lambda: None if all(checker.label_rows_lit()) else "labels still dark",
                      WAIT, f"under X11 the labels show {words}")
            left, top, width, height = window.client_geometry()
            return rows_of(session.screenshot(), left, top, width, height)
        finally:
            program.stop()


def start_under_weston(session, binary, graph, missing=()):
    plugins = glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so")
    if not plugins:
        raise Failure("Qt's Wayland platform plugin (qt6-wayland) is not installed: the choice "
                      "between it and XWayland is not put to the program")
    program = DesktopProgram(session, binary, workdir_with(session.scratch, graph, missing))
    window = Window(session, program)
    ok(f"with Qt's Wayland plugin installed, the window is an X11 client of XWayland "
       f"({session.env['DISPLAY']})")
    return program, window


def window(session, binary, graph):
    reference = x11_client_area(os.path.dirname(session.scratch), binary, graph)
    program, main = start_under_weston(session, binary, graph)
    try:
        with open(DESKTOP_ENTRY, encoding="utf-8") as entry:
            wm_class = re.search(r"^StartupWMClass=(.*)$", entry.read(), re.M).group(1)
        names = re.findall(r'"([^"]*)"', main.prop("WM_CLASS"))
        if wm_class not in names:
            raise Failure(f"WM_CLASS is {names}: the desktop entry's StartupWMClass={wm_class} "
                          "does not find the window")
        ok(f"WM_CLASS {names} matches the desktop entry's StartupWMClass={wm_class}")

        sizes = main.size_hints()
        if sizes["minimum"] != CLIENT_SIZE or sizes["maximum"] != CLIENT_SIZE:
            raise Failure(f"WM_NORMAL_HINTS min {sizes['minimum']} max {sizes['maximum']}")
        ok(f"fixed size: minimum = maximum = {CLIENT_SIZE}")
        left, top = expect_shown(session, reference,
                                 "weston shows the client area pixel for pixel as Xvfb does")
        # The compositor's frame goes round it; its own thickness is its own.
        if not (0 <= left - FRAME_POSITION[0] <= 20 and 0 <= top - FRAME_POSITION[1] <= 40):
            raise Failure(f"the client area is at ({left}, {top}), not just inside a frame at "
                          f"{FRAME_POSITION}")
        ok(f"the window keeps the place it asks for, its frame at {FRAME_POSITION}")

        # What a program or a tool may ask of the compositor's window manager.
        session.run("xdotool", "windowsize", str(main.id), "800", "600")
        if expect_shown(session, reference, "asked to grow, the window shows the same client "
                        "area") != (left, top):
            raise Failure("asked to grow, the window moved")
        for state in ("maximized_vert,maximized_horz", "fullscreen"):
            session.run("wmctrl", "-i", "-r", str(main.id), "-b", f"add,{state}")
            expect_shown(session, reference, f"asked for {state}, the window shows the same "
                         "client area")
            until(lambda: None if main.client_geometry()[2:] == CLIENT_SIZE else
                  f"the client area is {main.client_geometry()[2:]}", WAIT,
                  f"and keeps its size {CLIENT_SIZE}")
            ok(f"and keeps its size {CLIENT_SIZE}")
    finally:
        program.stop()


def presses(session, binary, graph):
    reference = x11_client_area(os.path.dirname(session.scratch), binary, graph,
                                clicks=("Peleng", "Trader"))
    AccessibilityBus(session)
    program, main = start_under_weston(session, binary, graph)
    try:
        atspi = Tree(program)
        for race, profession in (("Malok", "Pirate"), ("Peleng", "Trader")):
            words = printed_words(race, profession)
            atspi.press(PORTRAITS[race].accessible_name)
            atspi.press(PORTRAITS[profession].accessible_name)
            until(lambda: None if atspi.attitudes() == words
                  else f"the labels say {atspi.attitudes()}", WAIT,
                  f"pressed {race} + {profession}, the labels read {words}")
        ok("two pairs chosen by AT-SPI presses read the table's words")
        expect_shown(session, reference,
                     "and the window shows Peleng + Trader as the same clicks do under X11")
    finally:
        program.stop()


def error_box(session, binary, graph):
    AccessibilityBus(session)
    program, main = start_under_weston(session, binary, graph, missing=["malok_3.bmp"])
    try:
        atspi = Tree(program)
        pyatspi = atspi.pyatspi
        # X searches titles ignoring case, so the window "VANDREL" matches too.
        boxes = lambda: [w for w in session.visible_windows(ERROR_BOX_TITLE) if w != main.id]
        atspi.press("Малок")
        box_id = poll(lambda: program.expect_running("after the press") or boxes(), WAIT,
                      f'an error box titled "{ERROR_BOX_TITLE}" after pressing Малок')[0]
        box = OtherWindow(session, box_id)
        owner = re.search(r"window id # (0x[0-9a-f]+)", box.prop("WM_TRANSIENT_FOR"))
        if owner is None or int(owner.group(1), 16) != main.id:
            raise Failure(f"the box is transient for {owner and owner.group(1)}, not for the "
                          f"window {hex(main.id)}")
        ok("pressing Малок without its chosen picture opens a box, transient for the window")

        # Both as XWayland holds them, looked for on weston's screen.
        own = XSession.screenshot(session, main.id)
        window_at = expect_shown(session, rows_of(own, 0, 0, 100, 30),
                                 "the window's top left corner is on screen")
        own = XSession.screenshot(session, box_id)
        bx, by = expect_shown(session, rows_of(own, 0, 0, own.width, own.height),
                              "weston shows the whole box")
        # weston's own window manager places a transient box by its offset in XWayland's
        # coordinates, which are not the compositor's: the box covers the window, not always
        # at its centre.
        left, top = window_at
        if not (left < bx + own.width and bx < left + CLIENT_SIZE[0] and top < by + own.height
                and by < top + CLIENT_SIZE[1]):
            raise Failure(f"the box at {(bx, by)}, {own.width}x{own.height}, is beside the "
                          f"window's client area at {window_at}, not over it")
        ok("the box stands over the window's client area, on top of it")

        # The box holds the window: a press meanwhile chooses nothing.
        atspi.press("Воин")
        alert = poll(lambda: next((w for w in atspi.application if w is not None
                                   and w.getRole() == pyatspi.ROLE_ALERT), None), WAIT,
                     "the box on the accessibility bus")
        button = poll(lambda: push_button(alert), WAIT, "the box's button")
        button.queryAction().doAction(0)
        until(lambda: "still shown" if box_id in boxes() else None, WAIT,
              "the box goes on its button's press")
        program.expect_running("after its error box was dismissed")
        if atspi.has(atspi.button("Воин"), pyatspi.STATE_CHECKED) or atspi.attitudes() != [""] * 5:
            raise Failure(f"a press went through the box: labels {atspi.attitudes()}")
        ok("a press on Воин while the box was up chose nothing; the box's button closes it")
    finally:
        program.stop()


def native_window(session, binary, graph):
    """Qt's Wayland plugin when the user names it: the same window, natively."""
    reference = x11_client_area(os.path.dirname(session.scratch), binary, graph)
    program = DesktopProgram(session, binary, workdir_with(session.scratch, graph),
                             platform="wayland")
    try:
        expect_shown(session, reference, "with QT_QPA_PLATFORM=wayland weston shows the client "
                     "area pixel for pixel as Xvfb does")
        if session.visible_windows(CAPTION):
            raise Failure("the window is an X11 one all the same")
        ok("as a Wayland client of weston's, not through XWayland")
        entry = os.path.basename(DESKTOP_ENTRY)[:-len(".desktop.in")]
        app_ids = session.requests(r"xdg_toplevel@\d+\.set_app_id\(\"([^\"]*)\"\)")
        if app_ids != [entry]:
            raise Failure(f"the window's app ids are {app_ids}, not the desktop entry's {entry}")
        ok(f'its app id is "{entry}", as the desktop entry {entry}.desktop is named')
        size = f"{CLIENT_SIZE[0]}, {CLIENT_SIZE[1]}"
        for bound in ("min", "max"):
            asked = session.requests(rf"xdg_toplevel@\d+\.set_{bound}_size\((\d+, \d+)\)")
            if not asked or asked[-1] != size:
                raise Failure(f"the window's {bound}imum sizes asked are {asked}, not ({size})")
        ok(f"it asks for a fixed size: minimum = maximum = ({size})")
        program.expect_running("on Wayland")
    finally:
        program.stop()


SCENARIOS = {"Window": window, "Presses": presses, "ErrorBox": error_box,
             "NativeWindow": native_window}


def main():
    args = scenario_parser(SCENARIOS).parse_args()

    def job():
        with Scratch(f"wayland-{args.scenario}") as scratch:
            folder = os.path.join(scratch, "weston")
            os.mkdir(folder)
            with WestonSession(folder, *SCREEN,
                               logs=("vandrel.log", "weston.log", "atspi.log")) as session:
                return SCENARIOS[args.scenario](session, args.program, args.graph)
    return run(job)


if __name__ == "__main__":
    sys.exit(main())
