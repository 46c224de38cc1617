# SPDX-License-Identifier: MIT
"""The real program in a session that works against it.

SilentBus: the accessibility bus, the session bus or both named at a socket
that takes connections and never answers: the window opens all the same, and
the program says in one line that it goes on without assistive tools.
LowMemory: started with less and less address space allowed, in steps of
250 KiB from 60 to 200 MiB, each start either opens its window and draws it
or says in one line that it has not enough memory to start and ends with
status 1; it never hangs and never shows a window it cannot draw.
DestroyedWindow: another X client destroys the window: the program ends, with
status 0 and nothing said, as when the window is closed.
NoFonts: with a font configuration that has no fonts at all, the captions and
the words beside them do not run into each other, and the program says once
which package brings the font it lacks.

Usage: hostile.py --program PATH --graph DIR SCENARIO"""

import os
import re
import resource
import shutil
import socket
import subprocess
import sys
import threading

from testkit.driver import die_with_parent
from testkit.layout import CAPTION, CLIENT_SIZE, LABEL_HEIGHT, LABEL_TOPS, PORTRAITS
from testkit.poll import poll
from testkit.report import Failure, ok
from testkit.xprogram import (SCREEN, WAIT, Art, Checker, Program, Window, is_light,
                              close_through_window_manager, portrait_states, run_in_session,
                              scenario_parser)
from testkit.xsession import XSession


def copy_graph(scratch, graph):
    workdir = os.path.join(scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    return workdir


class SilentSocket:
    """A Unix socket that takes every connection and never says a word, as a
    `with`; `address` is its D-Bus address."""

    def __init__(self, path):
        self.path = path
        self.address = f"unix:path={path}"
        self.held = []

    def __enter__(self):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(64)
        threading.Thread(target=self._take, daemon=True).start()
        return self

    def _take(self):
        while True:
            try:
                self.held.append(self.listener.accept()[0])
            except OSError:
                return

    def __exit__(self, *exc):
        self.listener.shutdown(socket.SHUT_RDWR)
        self.listener.close()
        for connection in self.held:
            connection.close()


# Which addresses name the silent socket, and the bus the program names.
SILENT_BUSES = [
    (("AT_SPI_BUS_ADDRESS",), "accessibility"),
    (("DBUS_SESSION_BUS_ADDRESS",), "session"),
    # Qt's bridge then reads the first alone.
    (("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"), "accessibility"),
]
BUS_WAIT = 10  # seconds; a start that waits for the bus waits for ever


def silent_bus(session, binary, graph):
    workdir = copy_graph(session.scratch, graph)
    with SilentSocket(os.path.join(session.scratch, "silent.sock")) as silent:
        for names, bus in SILENT_BUSES:
            for name in ("AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
                session.env.pop(name, None)
            session.env.update({name: silent.address for name in names})
            open(os.path.join(session.scratch, "vandrel.log"), "w").close()
            program = Program(session, binary, workdir)
            try:
                poll(lambda: program.expect_running("before its window appeared")
                     or session.visible_windows(CAPTION), BUS_WAIT,
                     f"with {' and '.join(names)} silent, a window titled \"{CAPTION}\"")
                expected = f"vandrel: the {bus} bus does not answer; going on without assistive tools"
                said = poll(lambda: program.log().splitlines(), WAIT, "the program said why")
                if said != [expected]:
                    raise Failure(f"with {' and '.join(names)} silent expected {expected!r} "
                                  f"alone; the program said {program.log()!r}")
                ok(f"with {' and '.join(names)} silent: the window opens, and {expected!r}")
                close_through_window_manager(session, program)
            finally:
                program.stop()


# Each start's outcome beside the limit it ran under, in KiB.
LIMITS = range(60 << 10, (200 << 10) + 1, 250)
WORKERS = 6  # displays, each running its share of the starts one after another
NOT_ENOUGH_MEMORY = re.compile(r"^vandrel: not enough memory to start \([^()]+\)$")
# Allowed below the first of our code: the dynamic loader cannot map a library.
NO_LIBRARIES = re.compile(r"^.*: error while loading shared libraries: .*$")
START_WAIT = 40  # seconds; beyond the program's own bound on a start


def start_within(session, binary, workdir, art, limit):
    """What one start with `limit` KiB of address space came to: "window"
    once it is drawn as the files say, or its status and what it said."""
    def limited():
        die_with_parent()
        resource.setrlimit(resource.RLIMIT_AS, (limit << 10, limit << 10))
    log = os.path.join(session.scratch, f"said-{limit}.log")
    with open(log, "w+") as said:
        process = subprocess.Popen([binary], env=dict(session.env, QT_QPA_PLATFORM="xcb"),
                                   cwd=workdir, stdin=subprocess.DEVNULL, stdout=said,
                                   stderr=subprocess.STDOUT, preexec_fn=limited)
        try:
            checker = Checker(session, art)
            expected = art.expected(portrait_states())

            def outcome():
                if process.poll() is not None:
                    return "ended"
                windows = session.visible_windows(CAPTION)
                if not windows:
                    return None
                info = session.run("xwininfo", "-id", str(windows[0]), check=False)
                corner = re.search(r"Absolute upper-left X:\s+(-?\d+).*?Absolute upper-left Y:"
                                   r"\s+(-?\d+)", info, re.S)
                if corner is None:
                    return None
                checker.origin = (int(corner.group(1)), int(corner.group(2)))
                return "window" if checker.mismatches(expected) is None else None
            try:
                shown = poll(outcome, START_WAIT, f"with {limit} KiB the program ended or drew "
                             "its window")
            except Failure:
                drawn = "a window it did not draw" if session.visible_windows(CAPTION) \
                    else "no window"
                said.seek(0)
                raise Failure(f"with {limit} KiB still running after {START_WAIT} s with "
                              f"{drawn}; it said {said.read()!r}") from None
            if shown == "window":
                return "window"
            said.seek(0)
            return process.returncode, said.read()
        finally:
            if process.poll() is None:
                process.kill()
                process.wait()
            os.remove(log)


def low_memory(scratch, binary, graph):
    workdir = copy_graph(scratch, graph)
    art = Art(os.path.join(workdir, "graph"))
    outcomes = {}
    failures = []

    def worker(number):
        folder = os.path.join(scratch, f"display-{number}")
        os.mkdir(folder)
        try:
            with XSession(folder, *SCREEN, window_manager=False) as session:
                for limit in LIMITS[number::WORKERS]:
                    outcomes[limit] = start_within(session, binary, workdir, art, limit)
        except AssertionError as failure:
            failures.append(failure)

    threads = [threading.Thread(target=worker, args=(n,)) for n in range(WORKERS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if failures:
        raise failures[0]

    windows = lines = 0
    for limit in LIMITS:
        outcome = outcomes[limit]
        if outcome == "window":
            windows += 1
            continue
        status, said = outcome
        told = said.splitlines()
        if status == 127 and len(told) == 1 and NO_LIBRARIES.match(told[0]) and not lines:
            continue
        if status != 1 or len(told) != 1 or not NOT_ENOUGH_MEMORY.match(told[0]):
            raise Failure(f"with {limit} KiB expected status 1 and one line saying there is not "
                          f"enough memory to start; got status {status} and {said!r}")
        lines += 1
    if outcomes[LIMITS[-1]] != "window" or not lines:
        raise Failure(f"the sweep does not cross the edge: {lines} starts short of memory, the "
                      f"last start {outcomes[LIMITS[-1]]!r}")
    ok(f"of {len(LIMITS)} starts from {LIMITS[0]} to {LIMITS[-1]} KiB, {windows} drew their "
       f"window and {lines} said in one line that there is not enough memory, with status 1")


def destroyed_window(session, binary, graph):
    program = Program(session, binary, copy_graph(session.scratch, graph))
    try:
        window = Window(session, program)
        session.run("xdotool", "windowclose", str(window.id))
        try:
            status = program.process.wait(WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program was still running {WAIT} s after another client "
                          "destroyed its window") from None
        if status != 0 or program.log():
            raise Failure(f"expected status 0 and nothing said; got status {status} and "
                          f"{program.log()!r}")
        ok("another client destroys the window: the program ends, status 0, nothing said")
    finally:
        program.stop()


EMPTY_FONT_CONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>{cache}</cachedir></fontconfig>
"""
MISSING_FONT = ("vandrel: the label font Liberation Sans is missing; it comes in the package "
                "fonts-liberation2")
CAPTIONS_LEFT = 214
# Each row from the captions to the portraits on the right.
TEXT_ROWS = [(CAPTIONS_LEFT, top, PORTRAITS["Gaal"].bounds[0] - CAPTIONS_LEFT, LABEL_HEIGHT)
             for top in LABEL_TOPS]
GAP = 2  # dark columns at least between a caption and its word


def lit_columns(screen, checker, row):
    left, top, width, height = row
    return [x for x in range(left, left + width)
            if any(is_light(screen.at(*checker.client_point(x, y)))
                   for y in range(top, top + height))]


def no_fonts(session, binary, graph):
    config = os.path.join(session.scratch, "no-fonts.conf")
    with open(config, "w") as file:
        file.write(EMPTY_FONT_CONFIG.format(cache=os.path.join(session.scratch, "font-cache")))
    session.env["FONTCONFIG_FILE"] = config
    program = Program(session, binary, copy_graph(session.scratch, graph))
    try:
        window = Window(session, program)
        checker = Checker(session, None)
        checker.origin = window.client_geometry()[:2]
        said = poll(lambda: program.log().splitlines(), WAIT, "the program said a font is missing")
        if said != [MISSING_FONT]:
            raise Failure(f"expected {MISSING_FONT!r} alone; the program said {program.log()!r}")
        ok(f"with no fonts at all the program says {MISSING_FONT!r}, once")
        captions = session.screenshot()
        checker.click("Malok")
        checker.click("Warrior")
        poll(lambda: all(checker.label_rows_lit()), WAIT, "the five words are shown")
        words = session.screenshot()
        for row in TEXT_ROWS:
            caption = lit_columns(captions, checker, row)
            if not caption:
                raise Failure(f"no caption drawn in the row at {row[1]}")
            end = caption[-1]
            lit = lit_columns(words, checker, row)
            left, top, width, height = row
            changed = [x for x in range(left, end + 1 + GAP) for y in range(top, top + height)
                       if words.at(*checker.client_point(x, y))
                       != captions.at(*checker.client_point(x, y))]
            if changed or not [x for x in lit if x > end + GAP]:
                words.save_png(os.path.join(session.scratch, "words.png"), *checker.origin,
                               *CLIENT_SIZE)
                raise Failure(f"in the row at {top} the caption ends at {end}: the word "
                              f"{'changes pixels up to ' + str(changed[-1]) if changed else 'is missing'}")
            ok(f"in the row at {top} the word starts after the caption, which ends at {end}")
        close_through_window_manager(session, program)
    finally:
        program.stop()


SCENARIOS = {"SilentBus": (silent_bus, SCREEN), "LowMemory": (low_memory, None),
             "DestroyedWindow": (destroyed_window, SCREEN), "NoFonts": (no_fonts, SCREEN)}


def main():
    args = scenario_parser(SCENARIOS).parse_args()
    scenario, screen = SCENARIOS[args.scenario]
    return run_in_session(f"hostile-{args.scenario}",
                          lambda place: scenario(place, args.program, args.graph), screen)


if __name__ == "__main__":
    sys.exit(main())
