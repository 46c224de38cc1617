# SPDX-License-Identifier: MIT
"""The real vandrel program as assistive tools see it: a private session bus
and accessibility bus beside its X display, read and driven through AT-SPI
alone (pyatspi), as a screen reader or a switch tool would.

Usage: accessibility.py --program PATH --graph DIR SCENARIO
Each check prints one line; the first that fails ends the scenario."""

import os
import shutil
import sys

from testkit.accessibility_bus import AccessibilityBus
from testkit.accessible_tree import Tree
from testkit.attitudes import printed_rows
from testkit.layout import CAPTION, CAPTIONS, PORTRAITS, PROFESSIONS, RACES
from testkit.poll import poll, until
from testkit.report import Failure, ok
from testkit.xprogram import (ERROR_BOX_TITLE, WAIT, Program, Window, run_in_session,
                              scenario_parser)

# The portraits as assistive tools name them.
RACE_NAMES = [PORTRAITS[name].accessible_name for name in RACES]
PROFESSION_NAMES = [PORTRAITS[name].accessible_name for name in PROFESSIONS]


def start(session, binary, graph, missing=()):
    workdir = os.path.join(session.scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    for name in missing:
        os.remove(os.path.join(workdir, "graph", name))
    AccessibilityBus(session)
    program = Program(session, binary, workdir)
    window = Window(session, program)
    return program, window, Tree(program)


def tree(session, binary, graph):
    program, window, atspi = start(session, binary, graph)
    try:
        left, top, _, _ = window.client_geometry()
        pyatspi = atspi.pyatspi
        ok(f'the application "vandrel" shows a frame "{CAPTION}"')
        controls = atspi.controls()
        seen = [(c.getRoleName(), c.name) for c in controls]
        expected = ([("radio button", p.accessible_name) for p in PORTRAITS.values()] +
                    [("label", name) for caption in CAPTIONS for name in (caption, "")] +
                    [("notification", "")])
        if seen != expected:
            raise Failure(f"expected {expected}, saw {seen}")
        ok("ten radio buttons, then each caption before its empty attitude, then the "
           "place of announcements; no decoration or background")
        showing = [c.name for c in controls if atspi.has(c, pyatspi.STATE_SHOWING)]
        if showing != [p.accessible_name for p in PORTRAITS.values()] + CAPTIONS:
            raise Failure(f"before a choice the showing controls are {showing}")
        ok("the empty attitudes and the silent announcement are not showing")
        for _, name, group, (x, y, width, height) in PORTRAITS.values():
            button = atspi.button(name)
            if button.description != group:
                raise Failure(f"{name} is described as {button.description!r}, not {group!r}")
            on_screen = (left + x, top + y, width, height)
            if atspi.extents(button) != on_screen:
                raise Failure(f"{name} covers {atspi.extents(button)} on screen, "
                              f"not {on_screen}")
            hit = atspi.frame.queryComponent().getAccessibleAtPoint(
                left + x + width // 2, top + y + height // 2, pyatspi.DESKTOP_COORDS)
            if hit is None or hit.name != name:
                raise Failure(f"the middle of {name} hit-tests to {hit and hit.name!r}")
        ok("each portrait has its name, its group, its place on screen and its hit test")
        overlap = atspi.frame.queryComponent().getAccessibleAtPoint(
            left + 400, top + 356, pyatspi.DESKTOP_COORDS)
        if overlap is None or overlap.name != "Пират":
            raise Failure(f"the Korsar-Pirate overlap hit-tests to {overlap and overlap.name!r}")
        ok("where Korsar and Pirate overlap, the hit test gives Pirate, as the mouse does")
        if atspi.attitudes() != [""] * 5:
            raise Failure(f"the captions label the attitudes {atspi.attitudes()}")
        ok("each caption labels its attitude")
    finally:
        program.stop()


def pairs(session, binary, graph):
    program, _, atspi = start(session, binary, graph)
    try:
        pyatspi = atspi.pyatspi
        chosen_race = None
        for row in printed_rows():
            race = PORTRAITS[row.race].accessible_name
            profession = PORTRAITS[row.profession].accessible_name
            words = row.words
            if race != chosen_race:
                atspi.press(race)
                chosen_race = race
            atspi.press(profession)
            until(lambda: None if atspi.attitudes() == words
                  else f"the labels say {atspi.attitudes()}", WAIT,
                  f"{race} + {profession} reads {words}")
            checked = atspi.states_of(RACE_NAMES + PROFESSION_NAMES, pyatspi.STATE_CHECKED)
            if checked != {race, profession}:
                raise Failure(f"after {race} + {profession} the checked portraits are {checked}")
        ok("all 25 pairs, chosen by presses, read the table's words; "
              "the checked portraits follow the choice")
    finally:
        program.stop()


def hover(session, binary, graph):
    program, window, atspi = start(session, binary, graph)
    try:
        left, top, _, _ = window.client_geometry()
        hot = atspi.pyatspi.STATE_ACTIVE
        if atspi.states_of(RACE_NAMES + PROFESSION_NAMES, hot):
            raise Failure("a portrait is hot before the pointer came near")
        # A portrait stays hot until the pointer moves over another of its group.
        last = {"раса": None, "профессия": None}
        for _, name, group, (x, y, width, height) in PORTRAITS.values():
            session.run("xdotool", "mousemove", str(left + x + width // 2),
                        str(top + y + height // 2))
            last[group] = name
            expected = {n for n in last.values() if n is not None}
            until(lambda: None if atspi.states_of(RACE_NAMES + PROFESSION_NAMES, hot) == expected
                  else f"hot: {atspi.states_of(RACE_NAMES + PROFESSION_NAMES, hot)}", WAIT,
                  f"the pointer over {name} makes it hot and no other of its group")
        ok("the pointer over each portrait makes it hot and the rest of its group not")
    finally:
        program.stop()


def missing_picture(session, binary, graph):
    program, window, atspi = start(session, binary, graph, missing=["_korsar_3.bmp"])
    try:
        # X searches titles ignoring case, so the window "VANDREL" matches too.
        boxes = lambda: [w for w in session.visible_windows(ERROR_BOX_TITLE) if w != window.id]
        atspi.press("Корсар")
        box = poll(lambda: program.expect_running("after the press") or boxes(), WAIT,
                   f'an error box titled "{ERROR_BOX_TITLE}" after pressing Корсар')[0]
        ok(f'pressing Корсар without its picture shows the error box "{ERROR_BOX_TITLE}"')
        if atspi.has(atspi.button("Корсар"), atspi.pyatspi.STATE_CHECKED):
            raise Failure("Корсар is checked though its chosen picture failed to load")
        session.run("xdotool", "windowactivate", "--sync", str(box))
        session.run("xdotool", "key", "Return")
        until(lambda: "still shown" if box in boxes() else None, WAIT,
              "the error box goes away on Return")
        program.expect_running("after its error box was dismissed")
        ok("Корсар stays unchecked; the box goes on Return and the program goes on")
    finally:
        program.stop()


class PipelinedPresses:
    """Presses sent over the accessibility bus all at once, as a tool that
    does not wait for replies sends them."""

    def __init__(self, session):
        from gi.repository import Gio, GLib
        self.Gio, self.GLib = Gio, GLib
        session_bus = Gio.DBusConnection.new_for_address_sync(
            session.env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        address = session_bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                        "GetAddress", None, GLib.VariantType("(s)"),
                                        Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def press_all(self, buttons):
        """Sends one press to each of `buttons` before reading any reply;
        returns once every reply is in."""
        answered = []
        for button in buttons:
            self.bus.call(button.app.bus_name, button.path, "org.a11y.atspi.Action", "DoAction",
                          self.GLib.Variant("(i)", (0,)), None, self.Gio.DBusCallFlags.NONE,
                          5000, None, lambda bus, result: answered.append(bus.call_finish(result)))
        context = self.GLib.MainContext.default()
        until(lambda: (context.iteration(False) and None) if len(answered) < len(buttons)
              else None, WAIT, "every press is answered")


def pipelined_presses(session, binary, graph):
    program, window, atspi = start(session, binary, graph, missing=["malok_3.bmp"])
    try:
        presses = PipelinedPresses(session)
        pyatspi = atspi.pyatspi
        alerts = lambda: [w for w in atspi.application if w is not None
                          and w.getRole() == pyatspi.ROLE_ALERT]
        for run in range(1, 11):
            malok, warrior = atspi.button("Малок"), atspi.button("Воин")
            presses.press_all([malok, warrior] * 6)
            poll(lambda: program.expect_running("after the presses") or alerts(), WAIT,
                 f"run {run}: an error box after pressing Малок without its picture")
            # Read after every press was carried out: the program answers in order.
            if atspi.has(warrior, pyatspi.STATE_CHECKED) or atspi.attitudes() != [""] * 5:
                raise Failure(f"run {run}: a press went through the error box: Воин checked "
                              f"{atspi.has(warrior, pyatspi.STATE_CHECKED)}, "
                              f"labels {atspi.attitudes()}")
            if len(alerts()) != 1:
                raise Failure(f"run {run}: {len(alerts())} error boxes are open at once")
            box = poll(lambda: [w for w in session.visible_windows(ERROR_BOX_TITLE)
                                if w != window.id], WAIT, f"run {run}: the error box on screen")[0]
            session.run("xdotool", "windowactivate", "--sync", str(box))
            session.run("xdotool", "key", "Return")
            until(lambda: f"{len(alerts())} boxes still open" if alerts() else None, WAIT,
                  f"run {run}: the box goes on Return and no other follows")
            program.expect_running(f"after run {run}")
        ok("ten runs of twelve presses sent at once, Малок and Воин in turn, without "
           "malok_3.bmp: each opens one error box and chooses nothing through it")
    finally:
        program.stop()


SCENARIOS = {"Tree": tree, "Pairs": pairs, "Hover": hover, "MissingPicture": missing_picture,
             "PipelinedPresses": pipelined_presses}


def main():
    args = scenario_parser(SCENARIOS).parse_args()
    return run_in_session(f"a11y-{args.scenario}",
                          lambda session: SCENARIOS[args.scenario](session, args.program,
                                                                   args.graph),
                          logs=("vandrel.log", "atspi.log"))


if __name__ == "__main__":
    sys.exit(main())
