# SPDX-License-Identifier: MIT
"""The real vandrel program heard through a real screen reader: Orca on a
private session and accessibility bus beside the program's X display, its
speech read from its debug output, the pointer moved and clicked with xdotool.

Usage: screenreader.py --program PATH --graph DIR SCENARIO
Each check prints one line; the first that fails ends the scenario."""

import json
import os
import re
import shutil
import subprocess
import sys
import threading
import time
import tty

from testkit.accessibility_bus import AccessibilityBus
from testkit.attitudes import printed_words
from testkit.layout import CAPTIONS, PORTRAITS
from testkit.poll import poll
from testkit.report import Failure, ok
from testkit.xprogram import WAIT, Program, Window, run_in_session, scenario_parser

# What Orca prints for each thing it would say.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{| voice=|$)")


class Orca:
    """One run of Orca with settings of its own: speech on but with no speech
    server, so that it says nothing aloud and only logs what it would say;
    mouse review on, no braille, no sounds."""

    def __init__(self, session, name="orca"):
        if shutil.which("orca") is None:
            raise Failure("Orca is not installed (scripts/install-deps test installs it)")
        self.session = session
        prefs = os.path.join(session.scratch, name)
        os.makedirs(prefs, exist_ok=True)
        general = {"enableSpeech": True, "speechServerFactory": "none",
                   "speechFactoryModules": [], "enableBraille": False, "enableSound": False,
                   "enableMouseReview": True}
        with open(os.path.join(prefs, "user-settings.conf"), "w") as settings:
            json.dump({"general": general, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"]}}}, settings)
        # Orca writes its debug output through a buffer that a terminal flushes
        # line by line: it goes to a pseudo-terminal read here as it comes.
        self.lines = []
        reader, writer = os.openpty()
        tty.setraw(writer)
        # Orca looks for others of its user with pgrep and refuses to start
        # beside one; this one has buses of its own, so it is told of none.
        tools = os.path.join(session.scratch, "orca-tools")
        os.makedirs(tools, exist_ok=True)
        with open(os.path.join(tools, "pgrep"), "w") as pgrep:
            pgrep.write("#!/bin/sh\nexit 1\n")
        os.chmod(os.path.join(tools, "pgrep"), 0o755)
        env = dict(session.env, PATH=tools + os.pathsep + session.env["PATH"],
                   SPEECHD_ADDRESS="unix_socket:/nonexistent")
        self.log = f"{name}.log"
        threading.Thread(target=self._read, args=(reader,), daemon=True).start()
        self.writer = writer  # the terminal stays open while this end is
        self.process = session.start(["orca", "--user-prefs", prefs,
                                      "--debug-file", os.ttyname(writer)], self.log, env=env)
        self.wait_for("Screen reader on.", 0, "Orca says it is on")

    def _read(self, descriptor):
        pending = b""
        while True:
            try:
                chunk = os.read(descriptor, 65536)
            except OSError:  # Orca ended and the terminal closed
                chunk = b""
            if not chunk:
                os.close(descriptor)
                return
            *complete, pending = (pending + chunk).split(b"\n")
            self.lines.extend(line.decode(errors="replace").rstrip("\r") for line in complete)

    def said(self):
        """Everything Orca has said so far, one utterance an item."""
        return [found.group(1) for line in list(self.lines)
                for found in [SPOKEN.search(line)] if found]

    def mark(self):
        return len(self.said())

    def wait_for(self, expected, since, what, timeout=WAIT):
        """Waits until Orca has said the utterances `expected` (a string or a
        list said one after another) after utterance number `since`; returns
        the number of the utterance after them."""
        expected = [expected] if isinstance(expected, str) else expected

        def heard():
            if self.process.poll() is not None:
                raise Failure(f"Orca ended with status {self.process.returncode} "
                              f"while waiting for: {what}", self.session.log(self.log))
            said = self.said()
            for at in range(since, len(said) - len(expected) + 1):
                if said[at:at + len(expected)] == expected:
                    return at + len(expected)
            return None

        try:
            return poll(heard, timeout, f"{what}: Orca says {expected}")
        except Failure as failure:
            raise Failure(f"{failure}; it said: {self.said()[since:]}") from None

    def stop(self):
        """Ends Orca as a desktop does. Orca's main loop takes a signal only
        with its next event, and an idle desktop may send none: then it is
        killed, which a program must weather as well."""
        self.process.terminate()
        try:
            self.process.wait(5)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self.writer)


class Scene:
    """The program in its X display, and the pointer moved over it."""

    def __init__(self, session, binary, graph, missing=()):
        workdir = os.path.join(session.scratch, "work")
        shutil.copytree(graph, os.path.join(workdir, "graph"))
        for name in missing:
            os.remove(os.path.join(workdir, "graph", name))
        self.session, self.binary, self.workdir = session, binary, workdir

    def start_program(self):
        self.program = Program(self.session, self.binary, self.workdir)
        self.window = Window(self.session, self.program)
        self.left, self.top, _, _ = self.window.client_geometry()

    def point_at(self, portrait):
        x, y, width, height = PORTRAITS[portrait].bounds
        self.session.run("xdotool", "mousemove", str(self.left + x + width // 2),
                         str(self.top + y + height // 2))

    def point_at_background(self):
        self.session.run("xdotool", "mousemove", str(self.left + 20), str(self.top + 480))

    def pass_another_window(self):
        """Opens another window and closes it, as using the desktop does. Orca
        follows the pointer over the windows that its window list knew of,
        and a list read as Orca starts may miss the windows already open."""
        other = self.session.start(["xmessage", "-geometry", "+0+0", "another window"],
                                   "xmessage.log")
        poll(lambda: self.session.visible_windows("xmessage"), WAIT, "another window opens")
        other.terminate()
        other.wait(WAIT)
        poll(lambda: not self.session.visible_windows("xmessage"), WAIT,
             "the other window closes")

    def click(self):
        self.session.run("xdotool", "click", "1")


def answer(race, profession):
    """The announcement of a pair, written out from the printed table."""
    words = printed_words(race, profession)
    return ("notification "
            + ", ".join(f"{caption} {word}" for caption, word in zip(CAPTIONS, words)) + ".")


def hears_portrait(orca, scene, portrait, chosen, since):
    """Points at `portrait` and waits to hear its name and whether it is chosen.
    Orca may miss a move that comes as it starts: then the pointer goes to
    the window's background and comes back."""
    state = "selected radio button" if chosen else "not selected radio button"
    expected = [PORTRAITS[portrait].accessible_name + ".", state]
    deadline = time.monotonic() + WAIT
    while True:
        scene.point_at(portrait)
        try:
            return orca.wait_for(expected, since, f"the pointer over {portrait}", timeout=3)
        except Failure:
            if time.monotonic() > deadline:
                raise
        scene.point_at_background()


def choose(orca, scene, portrait, since):
    """Points at a portrait not chosen, hears it, and clicks it."""
    since = hears_portrait(orca, scene, portrait, False, since)
    scene.click()
    return since


def hears_each_answer_once(orca, scene, since):
    """Two pairs in a row, each announced once after the click that completes it."""
    since = choose(orca, scene, "Malok", since)
    since = choose(orca, scene, "Warrior", since)
    since = orca.wait_for(answer("Malok", "Warrior"), since, "Малок + Воин is announced")
    since = choose(orca, scene, "Mercenary", since)
    since = orca.wait_for(answer("Malok", "Mercenary"), since, "Малок + Наёмник is announced")
    # A portrait named after the second answer shows all that came before was heard.
    since = hears_portrait(orca, scene, "Peleng", False, since)
    said = orca.said()
    for race, profession in (("Malok", "Warrior"), ("Malok", "Mercenary")):
        if said.count(answer(race, profession)) != 1:
            raise Failure(f"{race} + {profession} was announced "
                          f"{said.count(answer(race, profession))} times: {said}")
    return since


def hover(session, binary, graph):
    scene = Scene(session, binary, graph)
    orca = Orca(session)
    scene.start_program()
    since = hears_portrait(orca, scene, "Malok", False, orca.mark())
    since = hears_portrait(orca, scene, "Warrior", False, since)
    ok("the pointer over a portrait not chosen: its name, then \"not selected radio button\"")
    since = choose(orca, scene, "Malok", since)
    since = hears_portrait(orca, scene, "Peleng", False, since)
    since = hears_portrait(orca, scene, "Malok", True, since)
    ok("over the chosen one: its name, then \"selected radio button\"")


def answer_spoken(session, binary, graph):
    scene = Scene(session, binary, graph)
    orca = Orca(session)
    scene.start_program()
    hears_each_answer_once(orca, scene, orca.mark())
    ok("each pair is announced once, the five captions and words in the labels' order: "
       f"\"{answer('Malok', 'Warrior')}\"")


def error_box(session, binary, graph):
    # The box opens as the pointer reaches Malok. (Opened by a click, it races
    # Orca's handling of the click, which may take the box for the active
    # window already and then read only its button.)
    scene = Scene(session, binary, graph, missing=["malok_2.bmp"])
    orca = Orca(session)
    scene.start_program()
    since = orca.mark()
    scene.point_at("Malok")
    message = (f'Cannot open file "{os.path.join(scene.workdir, "graph", "malok_2.bmp")}". '
               "No such file or directory.")
    orca.wait_for(["alert vandrel.", message], since, "the error box is read as it opens")
    ok(f"the error box is read as it opens: \"alert vandrel.\", then \"{message}\"")


def late_reader(session, binary, graph):
    scene = Scene(session, binary, graph)
    scene.start_program()
    orca = Orca(session)
    scene.pass_another_window()
    since = hears_portrait(orca, scene, "Gaal", False, orca.mark())
    hears_each_answer_once(orca, scene, since)
    ok("Orca started after the program hears the portraits and each answer once")
    orca.stop()
    # Heard through the program's events alone: Orca's mouse review after a
    # restart depends on its window list, as above, more than on the program.
    again = Orca(session, "orca-again")
    since = again.mark()
    scene.point_at("Peleng")
    scene.click()
    again.wait_for(answer("Peleng", "Mercenary"), since, "Пеленг + Наёмник is announced")
    ok("Orca stopped and started again hears the next answer")


SCENARIOS = {"Hover": hover, "Answer": answer_spoken, "ErrorBox": error_box,
             "LateReader": late_reader}


def main():
    args = scenario_parser(SCENARIOS).parse_args()
    return run_in_session(f"orca-{args.scenario}",
                          lambda session: start(session, args),
                          logs=("vandrel.log", "atspi.log", "orca.log"))


def start(session, args):
    AccessibilityBus(session)
    SCENARIOS[args.scenario](session, args.program, args.graph)


if __name__ == "__main__":
    sys.exit(main())
