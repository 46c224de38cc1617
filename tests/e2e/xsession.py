# SPDX-License-Identifier: MIT
"""A private X display for one test: Xvfb on a free display number with openbox
managing it, plus the X tools the scenarios drive it with. Knows nothing of
the program under test."""

import ctypes
import os
import signal
import subprocess
import sys
import time

# Reading screenshots is shared with the Wine driver, beside the C++ test support.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from program_view import Pixmap  # noqa: E402

PR_SET_PDEATHSIG = 1


def _die_with_parent():
    # If the driver is killed (a CTest timeout), its X server and window
    # manager must not outlive it.
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Failure(AssertionError):
    """A check that did not hold; its message says what was expected and seen."""


def poll(condition, timeout, what):
    """Calls condition() until it returns something truthy; returns that.

    On timeout raises Failure with `what` and the last value seen, so the
    failure shows how far things got."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        last = condition()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure(f"{what} (gave up after {timeout} s; last seen: {last!r})")
        time.sleep(0.05)


def until(problem, timeout, what):
    """Calls problem() until it returns None; on timeout raises Failure with
    `what` and the last problem it described."""
    deadline = time.monotonic() + timeout
    while True:
        found = problem()
        if found is None:
            return
        if time.monotonic() > deadline:
            raise Failure(f"{what}: {found} (still so after {timeout} s)")
        time.sleep(0.05)


class XSession:
    """Xvfb + openbox, stopped by pid when the session closes."""

    def __init__(self, scratch, width, height):
        self.scratch, self.width, self.height = scratch, width, height
        self.processes = []
        self.env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            path = os.path.join(scratch, name.lower())
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[name] = path
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)

        number = self.start_and_read(
            ["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"], "xvfb.log")
        if not number:
            raise Failure("Xvfb did not start: " + self.log("xvfb.log"))
        self.env["DISPLAY"] = ":" + number

        self.start(["openbox", "--sm-disable"], "openbox.log")
        poll(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                             check=False),
             10, "openbox took charge of the display")
        # The pointer starts in the middle of the screen; keep it off every window.
        self.run("xdotool", "mousemove", str(width - 1), str(height - 1))

    def start(self, command, log, env=None, cwd=None, pass_fds=(), executable=None):
        """Starts a process on this display, its output going to `log` in the
        scratch folder; close() ends it if it is still running. With
        `executable`, `command` is only the argument list it is given."""
        with open(os.path.join(self.scratch, log), "wb") as output:
            process = subprocess.Popen(command, executable=executable, env=env or self.env, cwd=cwd,
                                       stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, pass_fds=pass_fds,
                                       preexec_fn=_die_with_parent)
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
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()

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

    def screenshot(self):
        """The whole screen as a Pixmap of 8-bit RGB pixels."""
        data = subprocess.run(["/usr/bin/import", "-silent", "-window", "root", "-depth", "8",
                               "ppm:-"], env=self.env, stdin=subprocess.DEVNULL,
                              capture_output=True, check=True, timeout=30).stdout
        return Pixmap.from_ppm(data)

