# SPDX-License-Identifier: MIT
"""End-to-end scenarios: the real vandrel program in its own X display under
openbox, driven with xdotool and judged by screenshots and window properties.

Usage: scenarios.py --program PATH --graph DIR SCENARIO [--screenshot PNG]
Each check prints one line; the first that fails ends the scenario with a
message saying what was expected and what was seen."""

import os
import shutil
import signal
import sys

from testkit.layout import CAPTION, CLIENT_SIZE, FRAME_POSITION
from testkit.poll import poll, until
from testkit.report import Failure, ok
from testkit.xprogram import (ERROR_BOX_TITLE, HOVER, SCREEN, SELECTED, WAIT, Art, Checker,
                              Program, Window, check_frame, close_through_window_manager,
                              portrait_states, run_in_session, scenario_parser)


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


def with_arguments(session, binary, graph, screenshot):
    workdir = os.path.join(session.scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    program = Program(session, binary, workdir,
                      arguments=["-platform", "nonexistent", "-qwindowtitle", "Hello",
                                 "-qwindowgeometry", "200x100+500+400", "--anything", "x"])
    try:
        window = Window(session, program)
        ok(f'started with Qt\'s options and others, the window is titled "{CAPTION}"')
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
        ok(f'an error box titled "{ERROR_BOX_TITLE}" appears')
        session.run("xdotool", "windowactivate", "--sync", str(box))
        session.run("xdotool", "key", "Return")
        until(lambda: "still shown" if box in session.visible_windows(ERROR_BOX_TITLE) else None,
              WAIT, "the error box goes away on Return")
        ok("Return dismisses the error box")
        Window(session, program)
        program.expect_running("after its error box was dismissed")
        ok(f'the program goes on: its window "{CAPTION}" is there')
        close_through_window_manager(session, program)
    finally:
        program.stop()


def title_of_a_cyrillic_name(session, binary, graph, screenshot):
    """The title lowers every letter after the first, in any script: the program copied as
    ВАНДРЕЛ titles its error box Вандрел."""
    folder = os.path.join(session.scratch, "bin")
    os.mkdir(folder)
    renamed = os.path.join(folder, "ВАНДРЕЛ")
    shutil.copy2(binary, renamed)
    workdir = os.path.join(session.scratch, "empty")
    os.mkdir(workdir)
    program = Program(session, renamed, workdir)
    try:
        box = poll(lambda: program.expect_running("before showing an error box")
                   or session.visible_windows("Вандрел"), WAIT,
                   'an error box titled "Вандрел" when graph/ is missing')[0]
        # X searches titles ignoring case; the title itself must be exact.
        title = session.run("xprop", "-id", str(box), "_NET_WM_NAME")
        if '"Вандрел"' not in title:
            raise Failure(f"the box's title is {title.strip()}, not \"Вандрел\"")
        ok('the program named ВАНДРЕЛ titles its error box "Вандрел"')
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


def hints(session):
    """WM_NORMAL_HINTS of the windows titled CAPTION, mapped or not."""
    found = session.run("xdotool", "search", "--name", f"^{CAPTION}$", check=False).split()
    return "".join(session.run("xprop", "-id", window, "WM_NORMAL_HINTS", check=False)
                   for window in found)


def window_manager_busy_at_start(session, binary, graph, screenshot):
    """A window manager busy elsewhere while the program maps its window (here:
    stopped from the moment the session is ready until the window exists)
    frames and shows the window once it gets back to its events."""
    workdir = os.path.join(session.scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    os.kill(session.openbox.pid, signal.SIGSTOP)
    try:
        program = Program(session, binary, workdir)
        # Qt sends the size hints with the request to map the window.
        poll(lambda: program.expect_running("before it asked to show its window")
             or "program specified minimum size" in hints(session),
             WAIT, f'size hints on a window titled "{CAPTION}", mapped or not')
    finally:
        os.kill(session.openbox.pid, signal.SIGCONT)
    try:
        window = Window(session, program)
        poll(window.frame_extents, WAIT, "openbox framed the window")
        ok("the window made while openbox was stopped is framed and shown once it runs")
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
    "TitleOfACyrillicName": (title_of_a_cyrillic_name, SCREEN),
    "ScaledWindow": (scaled_window, (1280, 1024)),
    "WindowManagerBusyAtStart": (window_manager_busy_at_start, SCREEN),
}


def main():
    parser = scenario_parser(SCENARIOS)
    parser.add_argument("--screenshot", type=os.path.abspath,
                        help="MainWindow: save the window with a pair chosen here")
    args = parser.parse_args()
    scenario, screen = SCENARIOS[args.scenario]
    return run_in_session(f"e2e-{args.scenario}",
                          lambda session: scenario(session, args.program, args.graph,
                                                   args.screenshot),
                          screen)


if __name__ == "__main__":
    sys.exit(main())
