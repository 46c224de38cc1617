# SPDX-License-Identifier: MIT
"""Starts an installed tree's vandrel command the way a user would, from
folders without a graph/, with a graph/ of other files and with a graph/ of
pictures, and checks on screen whose pictures the window shows.

Usage: check-launcher.py PREFIX
PREFIX is the unpacked tree's usr/."""

import os
import shutil
import sys

from testkit.layout import CLIENT_SIZE
from testkit.report import Failure
from testkit.xprogram import (Art, Checker, Program, Window, check_frame,
                              close_through_window_manager, portrait_states, run_in_session)


def shows_pictures_of(session, prefix, workdir, graph, arguments=()):
    # Once the launcher has handed over, its process is the program itself.
    launch = Program(session, os.path.join(prefix, "bin", "vandrel"), workdir,
                     arguments=arguments)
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
        with open(f"/proc/{launch.process.pid}/cmdline", "rb") as cmdline:
            passed = cmdline.read().split(b"\0")[1:-1]
        if passed:
            raise Failure(f"the program was given the arguments {passed}; it takes none")
        checker.ok("the launcher handed its process over to the program, without arguments")
        close_through_window_manager(session, launch)
    finally:
        launch.stop()


def launches(session, prefix):
    installed = os.path.join(prefix, "share", "vandrel", "graph")
    home = os.path.join(session.scratch, "home")
    os.mkdir(home)
    session.env["HOME"] = home
    shows_pictures_of(session, prefix, "/", installed)
    # The program takes no arguments, so these stay with the launcher.
    shows_pictures_of(session, prefix, home, installed, arguments=("-platform", "offscreen"))

    # A graph/ of someone else's, holding none of our pictures, is not ours to show.
    plots = os.path.join(session.scratch, "plots")
    os.makedirs(os.path.join(plots, "graph"))
    with open(os.path.join(plots, "graph", "plot.dot"), "w", encoding="ascii") as plot:
        plot.write("digraph { a -> b }\n")
    shows_pictures_of(session, prefix, plots, installed)

    # A folder of one's own whose Malok is Gaal's picture, the same size.
    own = os.path.join(session.scratch, "own")
    shutil.copytree(installed, os.path.join(own, "graph"))
    shutil.copy(os.path.join(installed, "gaal_1.bmp"), os.path.join(own, "graph", "malok_1.bmp"))
    if Art(installed).expected(portrait_states()) == Art(own + "/graph").expected(
            portrait_states()):
        raise Failure("the folder's own pictures look like the installed ones: the check is void")
    shows_pictures_of(session, prefix, own, os.path.join(own, "graph"))


if __name__ == "__main__":
    sys.exit(run_in_session("launcher", lambda session: launches(session, sys.argv[1])))
