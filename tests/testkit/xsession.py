# SPDX-License-Identifier: MIT
"""A private X display for one test: Xvfb on a free display number, openbox
managing it unless told otherwise, and the X tools the drivers use on it.
Used as a `with`: whatever it started stops when the `with` ends, a set-up
that fails half-way included. Knows nothing of the program under test."""

import os
import shlex
import subprocess

from testkit.driver import attach_logs, die_with_parent
from testkit.pixmap import Pixmap
from testkit.poll import poll
from testkit.report import Failure


class XSession:
    """Xvfb (+ openbox) on `width` x `height` pixels, with its logs and
    private XDG folders in `scratch`; `logs` are shown when a check fails."""

    def __init__(self, scratch, width, height, window_manager=True, logs=()):
        self.scratch, self.width, self.height = scratch, width, height
        self.window_manager, self.logs = window_manager, logs
        self.processes = []
        self.openbox = None
        self.env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            path = os.path.join(scratch, name.lower())
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[name] = path
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)

    def __enter__(self):
        try:
            self._open()
        except BaseException as failure:
            self.__exit__(type(failure), failure, None)
            raise
        return self

    def __exit__(self, kind, failure, trace):
        if isinstance(failure, AssertionError):
            attach_logs(failure, self.scratch, self.logs)
        self.close()

    def _open(self):
        number = self.start_and_read(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{self.width}x{self.height}x24",
             "-nolisten", "tcp", "-noreset"], "xvfb.log")
        if not number:
            raise Failure("Xvfb did not start: " + self.log("xvfb.log"))
        self.env["DISPLAY"] = ":" + number
        if self.window_manager:
            # Openbox owns the display well before its event loop runs, and a window
            # mapped in between waits unmanaged, unseen, until some later event
            # reaches openbox. It runs the --startup command just before that loop.
            started = os.path.join(self.scratch, "openbox.started")
            self.openbox = self.start(["openbox", "--sm-disable", "--startup",
                                       shlex.join(["touch", started])], "openbox.log")
            poll(lambda: os.path.exists(started), 10, "openbox started")
        # The pointer starts in the middle of the screen; keep it off every window.
        self.run("xdotool", "mousemove", str(self.width - 1), str(self.height - 1))

    def start(self, command, log, env=None, cwd=None, pass_fds=(), executable=None):
        """Starts a process on this display, its output going to `log` in the
        scratch folder; the session's end stops it if it is still running.
        With `executable`, `command` is only the argument list it is given."""
        with open(os.path.join(self.scratch, log), "ab") as output:
            process = subprocess.Popen(command, executable=executable, env=env or self.env, cwd=cwd,
                                       stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                       preexec_fn=die_with_parent)
        self.processes.append(process)
        return process

    def start_and_read(self, command, log):
        """Starts a process that tells on a descriptor it is given ("{fd}" in
        `command`) how to reach it once it is ready, a display number or a bus
        address, and returns that line; empty if the process ended first."""
        read_end, write_end = os.pipe()
        try:
            self.start([part.replace("{fd}", str(write_end)) for part in command], log,
                       pass_fds=(write_end,))
        finally:
            os.close(write_end)
        with os.fdopen(read_end) as told:
            return told.readline().strip()

    def log(self, name):
        with open(os.path.join(self.scratch, name), errors="replace") as log:
            return log.read()[-3000:]

    def close(self):
        """Stops what the session started, newest first, by pid."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes.clear()

    def run(self, *command, check=True):
        """Runs an X tool on this display; returns its standard output."""
        result = subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    def visible_windows(self, title):
        """Ids of the mapped windows whose title is exactly `title`."""
        found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$",
                         check=False)
        return [int(line) for line in found.split()]

    def screenshot(self, window="root"):
        """The whole screen, or one window, as a Pixmap of 8-bit RGB pixels."""
        data = subprocess.run(["/usr/bin/import", "-silent", "-window", str(window), "-depth", "8",
                               "ppm:-"], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, check=True, timeout=30).stdout
        return Pixmap.from_ppm(data)
