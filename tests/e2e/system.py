# SPDX-License-Identifier: MIT
"""What the real program does to the system it runs on.

NoDisplay: with no display named, or one Qt cannot open, it says so in one
line, that line alone, and ends with status 1.
NothingWritten: under strace -f, in a session with no bus and no runtime
folder named, a pair clicked and the window closed: the program says nothing,
runs nothing else, makes, renames, removes or writes no file, and leaves no
process behind.

Usage: system.py --program PATH --graph DIR SCENARIO"""

import os
import re
import shutil
import subprocess
import sys

from testkit.report import Failure, ok
from testkit.xprogram import (SCREEN, Checker, Program, Window,
                              close_through_window_manager, run_in_session, scenario_parser)

NO_DISPLAY = "no display to open the window on"
# What the environment names as the display, and the last line the program says.
DISPLAYS = [
    ({}, "(DISPLAY is not set)"),
    # A display number with no server behind it, and a platform Qt does not have:
    # the program ends as above instead of aborting, and Qt's own words are not shown.
    ({"DISPLAY": ":65000"}, "(none that Qt could open)"),
    ({"QT_QPA_PLATFORM": "nonexistent"}, "(none that Qt could open)"),
]


def no_display(scratch, binary, graph):
    unnamed = {name: value for name, value in os.environ.items()
               if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    for named, reason in DISPLAYS:
        result = subprocess.run([binary], env=dict(unnamed, **named), cwd=scratch,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=30)
        expected = f"{os.path.basename(binary)}: {NO_DISPLAY} {reason}"
        said = result.stderr.splitlines()
        if result.returncode != 1 or said != [expected] or result.stdout:
            raise Failure(f"with {named or 'no display'} expected status 1 and {expected!r} "
                          f"alone on standard error; got status {result.returncode}, "
                          f"stderr {result.stderr!r}, stdout {result.stdout!r}")
        ok(f"with {named or 'no display'}: status 1, and only {expected!r}")


TRACED = ("execve,execveat,fork,vfork,clone,clone3,open,openat,openat2,creat,mkdir,mkdirat,"
          "rename,renameat,renameat2,unlink,unlinkat,rmdir,link,linkat,symlink,symlinkat,"
          "truncate,ftruncate,write,writev,pwrite64,pwritev,pwritev2")
CALL = re.compile(r"^(\d+) +(\w+)\((.*)$")


def calls_in(trace):
    """The trace's lines, a call that another thread interrupted joined into one."""
    pending = {}
    for line in trace.splitlines():
        pid, _, rest = line.partition(" ")
        if rest.endswith(" <unfinished ...>"):
            pending[pid] = line[:-len(" <unfinished ...>")]
        elif rest.startswith("<... "):
            yield pending.pop(pid, "") + rest.split(" resumed>", 1)[-1]
        else:
            yield line


def problems_in(trace, binary):
    """What the trace shows the program doing beyond reading and drawing."""
    problems = []
    for line in calls_in(trace):
        found = CALL.match(line)
        if not found:
            continue
        pid, call, rest = found.groups()
        failed = re.search(r"\) += -1 ", rest) is not None
        if call.startswith("execve"):
            if not rest.startswith(f'"{binary}"'):
                problems.append(line)
        elif call in ("fork", "vfork") or (call.startswith("clone") and "CLONE_THREAD" not in rest):
            problems.append(line)
        elif call in ("open", "openat", "openat2", "creat"):
            if "O_CREAT" in rest or call == "creat":
                problems.append(line)
        elif call in ("mkdir", "mkdirat", "truncate"):
            # A refused call makes nothing; the folders are also looked at afterwards.
            if not failed:
                problems.append(line)
        elif call.startswith(("rename", "unlink", "rmdir", "link", "symlink")):
            problems.append(line)
        elif call.startswith(("write", "pwrite", "ftruncate")):
            # strace -y names each descriptor's file: <socket:[..]>, <pipe:[..]>, </path>.
            # Standard output and error are the caller's, wherever it sent them.
            descriptor = re.match(r"(\d+)<([^>]*)>", rest)
            if descriptor is None or (descriptor.group(1) not in ("1", "2")
                                      and descriptor.group(2).startswith("/")):
                problems.append(line)
    return problems


def nothing_written(session, binary, graph):
    scratch = session.scratch
    workdir = os.path.join(scratch, "work")
    shutil.copytree(graph, os.path.join(workdir, "graph"))
    # Empty folders where a program would put what it makes, to see they stay empty.
    watched = {name: os.path.join(scratch, name) for name in ("home", "tmp")}
    for path in watched.values():
        os.mkdir(path)
    for name in ("DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME",
                 "XDG_CACHE_HOME", "XDG_DATA_HOME"):
        session.env.pop(name, None)
    session.env.update(HOME=watched["home"], TMPDIR=watched["tmp"])
    # A sanitized build's leak check cannot run under ptrace; the other scenarios run it.
    session.env["ASAN_OPTIONS"] = ":".join(
        filter(None, [session.env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    trace_file = os.path.join(scratch, "strace.log")
    program = Program(session, binary, workdir,
                      wrapper=["strace", "-f", "-qq", "-y", "-o", trace_file,
                               "-e", "trace=" + TRACED])
    try:
        window = Window(session, program)
        checker = Checker(session, None)
        checker.origin = window.client_geometry()[:2]
        checker.click("Malok")
        checker.click("Warrior")
        close_through_window_manager(session, program)
    finally:
        program.stop()

    with open(trace_file, errors="replace") as log:
        trace = log.read()
    problems = problems_in(trace, binary)
    if problems:
        raise Failure(f"{len(problems)} calls beyond reading and drawing, the first:\n"
                      + "\n".join(problems[:10]))
    ok("no program run but its own, no file or folder made, renamed, removed or written")
    for name, path in watched.items():
        if os.listdir(path):
            raise Failure(f"{name} folder is no longer empty: {os.listdir(path)}")
    ok("the home and temporary folders are still empty")
    if program.log():
        raise Failure(f"the program said something: {program.log()!r}")
    ok("the program says nothing, not even that no runtime folder is named")
    pids = sorted({int(pid) for pid in re.findall(r"^(\d+) ", trace, re.M)})
    left = [pid for pid in pids if os.path.exists(f"/proc/{pid}")]
    if left:
        raise Failure(f"processes of the program still running after it ended: {left}")
    ok(f"none of its {len(pids)} threads and processes is left after it ends")


SCENARIOS = {"NoDisplay": (no_display, None), "NothingWritten": (nothing_written, SCREEN)}


def main():
    args = scenario_parser(SCENARIOS).parse_args()
    scenario, screen = SCENARIOS[args.scenario]
    return run_in_session(f"system-{args.scenario}",
                          lambda place: scenario(place, args.program, args.graph), screen)


if __name__ == "__main__":
    sys.exit(main())
