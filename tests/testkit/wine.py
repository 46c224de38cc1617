# SPDX-License-Identifier: MIT
"""A private X display without a window manager and a fresh 32-bit Wine
prefix, for running the Windows programs under test without network. Used as
a `with`: everything it started ends when the `with` ends, Wine's own
processes through the prefix's server, the rest by process id."""

import os
import shutil
import subprocess

from testkit.xsession import XSession

# Wide enough that an error box, centred on the screen, misses the main window.
SCREEN = (1600, 1200)
ISOLATED = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]
LOG = "wine.log"


class Desktop:
    def __init__(self, root):
        self.root = root
        self.session = XSession(root, *SCREEN, window_manager=False, logs=(LOG,))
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

    def spawn(self, command, cwd=None):
        return self.session.start(command, LOG, cwd=cwd)

    def run(self, command, check=True, cwd=None, timeout=300):
        with open(os.path.join(self.root, LOG), "ab") as log:
            return subprocess.run(command, env=self.env, cwd=cwd, stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT, check=check,
                                  timeout=timeout)

    def tool(self, *arguments):
        """xdotool's answer, word by word."""
        return self.session.run("xdotool", *map(str, arguments), check=False).split()
