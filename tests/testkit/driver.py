# SPDX-License-Identifier: MIT
"""The frame every driver runs in: its failures printed in one style, a
scratch folder removed after, and at the end a look that it left no process
behind. The driver adopts every process its children leave orphaned, so one
that outlived its parent is still seen, and ended, here."""

import ctypes
import os
import shutil
import signal
import sys
import tempfile
import time

from testkit.report import fail

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36
LINGER = 10  # seconds a process that was told to stop may take to end


def _prctl(option, value):
    ctypes.CDLL(None, use_errno=True).prctl(option, value, 0, 0, 0)


def die_with_parent():
    """For preexec_fn: if the driver is killed (a CTest timeout), the process
    it starts must not outlive it."""
    _prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _children():
    """{pid: (name, state)} of this process's children, its adopted orphans too."""
    found = {}
    me = str(os.getpid())
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                text = stat.read()
        except OSError:
            continue
        name = text[text.index("(") + 1:text.rindex(")")]
        state, parent = text[text.rindex(")") + 2:].split()[:2]
        if parent == me:
            found[int(entry)] = (name, state)
    return found


def _reap():
    """Collects the children that ended; returns those still running."""
    running = {}
    for pid, (name, state) in _children().items():
        if state == "Z":
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass  # collected by its Popen meanwhile
        else:
            running[pid] = name
    return running


def left_behind():
    """The processes still running once the driver is done, each ended here;
    a process that is ending gets a moment to finish first."""
    deadline = time.monotonic() + LINGER
    running = _reap()
    while running and time.monotonic() < deadline:
        time.sleep(0.05)
        running = _reap()
    for pid in running:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    time.sleep(0.05)
    _reap()
    return running


def run(job):
    """Calls job() and returns the driver's exit status: job's own (0 for
    None), 1 when a check failed or a process was left behind."""
    # A terminated driver still stops what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    _prctl(PR_SET_CHILD_SUBREAPER, 1)
    status = 1
    try:
        status = job() or 0
    except AssertionError as failure:
        fail(str(failure))
        if getattr(failure, "details", ""):
            print(failure.details, flush=True)
    finally:
        left = left_behind()
        if left:
            fail("processes left running at the end, ended now: "
                 + ", ".join(f"{pid} {name}" for pid, name in sorted(left.items())))
            status = 1
    return status


class Scratch:
    """A fresh folder for one driver's files, removed when the `with` ends."""

    def __init__(self, name):
        self.name = name

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix=f"vandrel-{self.name}-")
        return self.path

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)


def work_folder(scratch, graph, missing=()):
    """A folder "work" in `scratch` for the program to start in, holding a copy of the pictures
    `graph` but for those named in `missing`."""
    workdir = os.path.join(scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    for name in missing:
        os.remove(os.path.join(workdir, "graph", name))
    return workdir


def attach_logs(failure, folder, logs):
    """Adds the tails of the named logs in `folder` to the details `failure`
    prints, while the folder is still there."""
    told = [getattr(failure, "details", "")]
    for log in logs:
        path = os.path.join(folder, log)
        if os.path.exists(path):
            with open(path, errors="replace") as file:
                told.append(f"{log}:\n" + file.read()[-3000:])
    failure.details = "\n".join(filter(None, told))
