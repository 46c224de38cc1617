# SPDX-License-Identifier: MIT
"""A private X display, without a window manager unless asked, and a fresh
32-bit Wine prefix, for running the Windows programs under test without network. Used as
a `with`: everything it started ends when the `with` ends, Wine's own
processes through the prefix's server, the rest by process id. A Program is
one Windows program running there, seen through its windows."""

import os
import shutil
import subprocess

from testkit.layout import CAPTION
from testkit.poll import poll
from testkit.report import Failure
from testkit.xsession import XSession

# Wide enough that an error box, centred on the screen, misses the main window.
SCREEN = (1600, 1200)
ISOLATED = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
LOG = "wine.log"
PATIENCE = 60  # seconds an expected change may take to show under a busy Wine
CALM_SPOT = (280, 330)  # background only: no control answers the pointer there


class Desktop:
    def __init__(self, root, window_manager=False):
        self.root = root
        self.session = XSession(root, *SCREEN, window_manager=window_manager, logs=(LOG,))
        self.env = self.session.env
        self.env.update(WINEPREFIX=os.path.join(root, "prefix"), WINEARCH="win32",
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree=;mshtml=")

    def __enter__(self):
        self.session.__enter__()
        try:
            os.makedirs(self.env["WINEPREFIX"])
            self.spawn(ISOLATED + ["wineserver", "--foreground", "--persistent"])
            self.run(ISOLATED + ["wineboot", "--init"])
            # Debian's Wine looks for its own fonts only in the prefix.
            fonts = os.path.join(self.env["WINEPREFIX"], "drive_c", "windows", "Fonts")
            for font in os.listdir("/usr/share/wine/fonts"):
                if font.endswith(".ttf"):
                    shutil.copy(os.path.join("/usr/share/wine/fonts", font), fonts)
        except BaseException as failure:
            self.__exit__(type(failure), failure, None)
            raise
        return self

    def __exit__(self, kind, failure, trace):
        try:
            # Wine's own processes of the prefix go with its server.
            self.run(ISOLATED + ["wineserver", "--kill"], check=False, timeout=60)
        finally:
            self.session.__exit__(kind, failure, trace)

    def spawn(self, command, cwd=None, env=None):
        return self.session.start(command, LOG, cwd=cwd, env=env)

    def run(self, command, check=True, cwd=None, timeout=300):
        with open(os.path.join(self.root, LOG), "ab") as log:
            return subprocess.run(command, env=self.env, cwd=cwd, stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT, check=check,
                                  timeout=timeout)

    def tool(self, *arguments):
        """xdotool's answer, word by word."""
        return self.session.run("xdotool", *map(str, arguments), check=False).split()


class Program:
    """`exe` in `folder` running under Wine on `desktop`, with `env` added
    to the desktop's, seen through its windows."""

    def __init__(self, desktop, folder, exe="Vandrel.exe", env=None):
        self.desktop = desktop
        self.process = desktop.spawn(ISOLATED + ["wine", exe], cwd=folder,
                                     env=dict(desktop.env, **(env or {})))

    def window(self, title):
        """The visible window of exactly that title, or None (xdotool ignores case)."""
        for window in self.desktop.session.visible_windows(title):
            if self.desktop.tool("getwindowname", window) == [title]:
                return window
        return None

    def expect_running(self, when):
        if self.process.poll() is not None:
            raise Failure(f"the program ended {when} with status {self.process.returncode}")

    def wait_for(self, what, condition):
        def seen():
            result = condition()
            if not result and self.process.poll() is not None:
                raise Failure(f"the program ended (code {self.process.returncode}) "
                              f"while waiting for {what}")
            return result
        return poll(seen, PATIENCE, f"waiting for {what}")

    def main_window(self):
        return self.wait_for("main window", lambda: self.window(CAPTION))

    def client_size(self):
        geometry = dict(line.split("=") for line in
                        self.desktop.tool("getwindowgeometry", "--shell", self.main_window()))
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def screenshot(self):
        return self.desktop.session.screenshot(self.main_window())

    def wait_until_shown(self, what, expected):
        """Waits until every pixel of `expected` ({(x, y): colour}) is on screen."""
        def shown():
            screen = self.screenshot()
            return screen if all(screen.at(*at) == c for at, c in expected.items()) else None
        return self.wait_for(what, shown)

    def point(self, window, at):
        self.desktop.tool("mousemove", "--window", window, *at)

    def click(self, at):
        self.point(self.main_window(), at)
        self.desktop.tool("click", "1")

    def close(self, at=CALM_SPOT):
        """Alt+F4 with the pointer `at` in the client area; the exit status."""
        self.point(self.main_window(), at)
        self.desktop.tool("key", "alt+F4")
        self.wait_for("end of the program", lambda: self.process.poll() is not None or None)
        return self.process.returncode
