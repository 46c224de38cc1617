# SPDX-License-Identifier: MIT
"""Starts an installed tree's vandrel command the way a user would, from
folders with and without their own graph/, and checks on screen whose
pictures the window shows.

Usage: check-launcher.py PREFIX E2E_DIR
PREFIX is the unpacked tree's usr/; E2E_DIR holds the end-to-end helpers."""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.abspath(sys.argv[2]))

from scenarios import (CLIENT_SIZE, Art, Checker, Window, check_frame,  # noqa: E402
                       close_through_window_manager, portrait_states)
from xsession import Failure, XSession  # noqa: E402


class Launch:
    """One run of the command; the process is the program itself once the
    launcher has handed over to it."""

    def __init__(self, session, command, workdir, home, arguments):
        env = dict(session.env, HOME=home, QT_QPA_PLATFORM="xcb")
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"):
            env.pop(name, None)
        self.session = session
        self.process = session.start([command, *arguments], "vandrel.log", env=env, cwd=workdir)

    def expect_running(self, when):
        if self.process.poll() is not None:
            raise Failure(f"the command ended {when} with status {self.process.returncode}; "
                          f"its output:\n{self.log()}")

    def log(self):
        return self.session.log("vandrel.log")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def shows_pictures_of(session, prefix, workdir, home, graph, arguments=()):
    launch = Launch(session, os.path.join(prefix, "bin", "vandrel"), workdir, home, arguments)
    try:
        window = Window(session, launch)
        checker = Checker(session, Art(graph))
        check_frame(window, checker, CLIENT_SIZE, check_position=True)
        checker.expect_portraits(portrait_states(), f"started in {workdir}, the window shows "
                                 f"the pictures of {graph}")
        program = os.path.realpath(f"/proc/{launch.process.pid}/exe")
        expected = os.path.join(os.path.realpath(prefix), "libexec", "vandrel", "vandrel")
        if program != expected:
            raise Failure(f"the launcher's process runs {program}, not {expected}: it did not "
                          "hand over to the program")
        checker.ok("the launcher handed its process over to the program")
        close_through_window_manager(session, launch)
    finally:
        launch.stop()


def main(prefix):
    installed = os.path.join(prefix, "share", "vandrel", "graph")
    scratch = tempfile.mkdtemp(prefix="vandrel-launcher-")
    session = None
    try:
        session = XSession(scratch, 1024, 768)
        home = os.path.join(scratch, "home")
        os.mkdir(home)
        shows_pictures_of(session, prefix, "/", home, installed)
        # Qt would take these for itself and draw nowhere, were they passed on.
        shows_pictures_of(session, prefix, home, home, installed,
                          arguments=("-platform", "offscreen"))

        # A folder of one's own whose Malok is Gaal's picture, the same size.
        own = os.path.join(scratch, "own")
        shutil.copytree(installed, os.path.join(own, "graph"))
        shutil.copy(os.path.join(installed, "gaal_1.bmp"), os.path.join(own, "graph", "malok_1.bmp"))
        if Art(installed).expected(portrait_states()) == Art(own + "/graph").expected(
                portrait_states()):
            raise Failure("the folder's own pictures look like the installed ones: the check is void")
        shows_pictures_of(session, prefix, own, home, os.path.join(own, "graph"))
    except Failure as failure:
        print(f"FAIL {failure}", flush=True)
        return 1
    finally:
        if session is not None:
            session.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
