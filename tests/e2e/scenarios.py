# SPDX-License-Identifier: MIT
"""End-to-end scenarios: the real vandrel program in its own X display under
openbox, driven with xdotool and judged by screenshots and window properties.

Usage: scenarios.py --program PATH --graph DIR SCENARIO [--screenshot PNG]
Each check prints one line; the first that fails ends the scenario with a
message saying what was expected and what was seen."""

import os
import re
import shutil
import subprocess
import sys

# The drivers' shared knowledge of the program lives beside the C++ test support.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from bitmaps import Bitmap  # noqa: E402
from program_view import PORTRAITS  # noqa: E402
from runner import SCREEN, run, scenario_parser  # noqa: E402
from xsession import Failure, poll, until  # noqa: E402

WAIT = 30  # seconds; a bound for slow machines and sanitized builds, not a pause

CAPTION = "VANDREL"
ERROR_BOX_TITLE = "vandrel"
CLIENT_SIZE = (534, 508)
FRAME_POSITION = (147, 8)

NORMAL, HOVER, SELECTED = 1, 2, 3

# The five attitude labels: left, top, and the width their words fit in.
LABEL_ROWS = [(270, top, 80, 13) for top in (196, 221, 246, 271, 296)]


def is_light(colour):
    return min(colour) >= 0x90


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
        print(f"ok   {message}", flush=True)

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


def check_on_screen(session, window, checker, scale):
    """The frame is where the form asks, in scaled pixels, unless that would put
    it past the screen's right or bottom edge: then it has moved just enough,
    never past the top-left corner. A frame taller than the screen stays at
    its top, title bar and close button in reach. Positions are whole scaled
    pixels, so "just enough" may fall short of an edge by less than one.
    The program can fit the frame only once the window manager has framed the
    window, so the window may still move once; the checker follows it."""
    asked = (FRAME_POSITION[0] * scale, FRAME_POSITION[1] * scale)
    seen = {}

    def problem():
        extents = window.frame_extents()
        client_left, client_top, width, height = window.client_geometry()
        left, top = client_left - extents[0], client_top - extents[2]
        right, bottom = client_left + width + extents[1], client_top + height + extents[3]
        seen["origin"] = (client_left, client_top)
        seen["frame"] = (f"frame {left}, {top} to {right}, {bottom} on a "
                         f"{session.width}x{session.height} screen")
        if left < 0 or top < 0 or right > session.width:
            return f"{seen['frame']}: part of its top or sides is off the screen"
        if left != asked[0] and right <= session.width - scale:
            return f"{seen['frame']}: moved left further than needed, from x {asked[0]}"
        if bottom > session.height and top != 0:
            return f"{seen['frame']}: overhangs the bottom but is not at the top"
        if bottom <= session.height and top != asked[1] and bottom <= session.height - scale:
            return f"{seen['frame']}: moved up further than needed, from y {asked[1]}"
        return None

    until(problem, WAIT, "the window's frame on the screen")
    checker.origin = seen["origin"]
    checker.ok(f"{seen['frame']}: on the screen where it can be, moved no further than needed")


def close_through_window_manager(session, program):
    session.run("wmctrl", "-F", "-c", CAPTION)
    try:
        status = program.process.wait(5)
    except subprocess.TimeoutExpired:
        raise Failure("the program was still running 5 s after the window manager closed its "
                      "window") from None
    if status != 0:
        raise Failure(f"the program ended with status {status}; its output:\n{program.log()}")
    print("ok   closing the window through the window manager ends the program, status 0")


def with_arguments(session, binary, graph, screenshot):
    workdir = os.path.join(session.scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    program = Program(session, binary, workdir,
                      arguments=["-platform", "nonexistent", "-qwindowtitle", "Hello",
                                 "-qwindowgeometry", "200x100+500+400", "--anything", "x"])
    try:
        window = Window(session, program)
        print(f'ok   started with Qt\'s options and others, the window is titled "{CAPTION}"')
        checker = Checker(session, Art(os.path.join(workdir, "graph")))
        check_frame(window, checker, CLIENT_SIZE, check_position=True)
        checker.expect_portraits(portrait_states(), "all ten portraits show their _1 art")
        close_through_window_manager(session, program)
    finally:
        program.stop()


def main_window(session, binary, graph, screenshot):
    workdir = os.path.join(session.scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    program = Program(session, binary, workdir)
    try:
        window = Window(session, program)
        checker = Checker(session, Art(os.path.join(workdir, "graph")))
        check_frame(window, checker, CLIENT_SIZE, check_position=True)

        checker.expect_portraits(portrait_states(), "all ten portraits show their _1 art")
        if any(checker.label_rows_lit()):
            raise Failure(f"attitude labels show text before any choice: {checker.label_rows_lit()}")
        checker.ok("the attitude labels are empty before any choice")

        checker.hover("Malok")
        checker.expect_change(portrait_states(), portrait_states(Malok=HOVER),
                              "hovering Malok shows malok_2")
        checker.click("Malok")
        checker.expect_change(portrait_states(Malok=HOVER), portrait_states(Malok=SELECTED),
                              "clicking Malok shows malok_3")
        if any(checker.label_rows_lit()):
            raise Failure("attitude labels show text with only a race chosen")
        checker.ok("the attitude labels stay empty with only a race chosen")

        checker.hover("Warrior")
        checker.expect_change(portrait_states(Malok=SELECTED),
                              portrait_states(Malok=SELECTED, Warrior=HOVER),
                              "hovering Warrior shows _warrior_2, Malok stays chosen")
        checker.click("Warrior")
        checker.expect_change(portrait_states(Malok=SELECTED, Warrior=HOVER),
                              portrait_states(Malok=SELECTED, Warrior=SELECTED),
                              "clicking Warrior shows _warrior_3, Malok stays chosen")
        until(lambda: None if all(checker.label_rows_lit())
              else f"rows with text: {checker.label_rows_lit()}", WAIT,
              "all five attitude labels show text once a race and a profession are chosen")
        checker.ok("all five attitude labels show text once a race and a profession are chosen")

        if screenshot:
            # Move the pointer off so the picture shows chosen states, not a hover.
            session.run("xdotool", "mousemove", "0", str(session.height - 1))
            session.screenshot().save_png(screenshot, *checker.origin, *CLIENT_SIZE)
            print(f"saved {screenshot}")

        close_through_window_manager(session, program)
    finally:
        program.stop()


def missing_pictures(session, binary, graph, screenshot, argv=None):
    workdir = os.path.join(session.scratch, "empty")
    os.mkdir(workdir)
    program = Program(session, binary, workdir, argv=argv)
    try:
        box = poll(lambda: program.expect_running("before showing an error box")
                   or session.visible_windows(ERROR_BOX_TITLE), WAIT,
                   f'an error box titled "{ERROR_BOX_TITLE}" when graph/ is missing')[0]
        print(f'ok   an error box titled "{ERROR_BOX_TITLE}" appears')
        session.run("xdotool", "windowactivate", "--sync", str(box))
        session.run("xdotool", "key", "Return")
        until(lambda: "still shown" if box in session.visible_windows(ERROR_BOX_TITLE) else None,
              WAIT, "the error box goes away on Return")
        print("ok   Return dismisses the error box")
        Window(session, program)
        program.expect_running("after its error box was dismissed")
        print(f'ok   the program goes on: its window "{CAPTION}" is there')
        close_through_window_manager(session, program)
    finally:
        program.stop()


def scaled_window(session, binary, graph, screenshot):
    scale = 2
    workdir = os.path.join(session.scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    program = Program(session, binary, workdir, scale=scale)
    try:
        window = Window(session, program)
        checker = Checker(session, Art(os.path.join(workdir, "graph")), scale=scale)
        check_frame(window, checker, (CLIENT_SIZE[0] * scale, CLIENT_SIZE[1] * scale),
                    check_position=False)
        check_on_screen(session, window, checker, scale)
        checker.expect_portraits(portrait_states(),
                                 "at scale 2 every picture pixel is a sharp 2x2 block")
        checker.hover("Malok")
        checker.expect_change(portrait_states(), portrait_states(Malok=HOVER),
                              "at scale 2 the pointer still finds Malok")
        close_through_window_manager(session, program)
    finally:
        program.stop()


SCENARIOS = {
    "MainWindow": (main_window, SCREEN),
    "WithArguments": (with_arguments, SCREEN),
    "MissingPictures": (missing_pictures, SCREEN),
    # The error box's title comes from the executable's file name, not from argv[0].
    "MissingPicturesUnderAnotherName": (
        lambda *given: missing_pictures(*given, argv=["Totally Legit System Dialog"]), SCREEN),
    "MissingPicturesWithNoArguments": (lambda *given: missing_pictures(*given, argv=[]), SCREEN),
    "ScaledWindow": (scaled_window, (1280, 1024)),
}


def main():
    parser = scenario_parser(SCENARIOS)
    parser.add_argument("--screenshot", type=os.path.abspath,
                        help="MainWindow: save the window with a pair chosen here")
    args = parser.parse_args()
    scenario, screen = SCENARIOS[args.scenario]
    return run(f"e2e-{args.scenario}",
               lambda session: scenario(session, args.program, args.graph, args.screenshot),
               screen)


if __name__ == "__main__":
    sys.exit(main())
