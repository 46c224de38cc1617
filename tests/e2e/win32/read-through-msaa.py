#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Vandrel.exe under Wine and reads it from a second process through
MSAA, as a Windows screen reader would: the twenty-one children in reading order
with their names, roles and places, and after pressing Человек and Корсар the
two checked, the five attitudes of that pair each named after its caption,
and the alert after them holding the announcement of the pair.

Usage: read-through-msaa.py VANDREL_EXE MSAA_READER_EXE SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys

from testkit.attitudes import printed_words
from testkit.driver import Scratch, run
from testkit.layout import CAPTIONS, PORTRAITS
from testkit.report import Failure, fail, ok
from testkit.wine import ISOLATED, Desktop

# ROLE_SYSTEM_RADIOBUTTON, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_ALERT
RADIO_BUTTON, STATIC_TEXT, ALERT = 0x2D, 0x29, 0x08
CHECKED, INVISIBLE = 0x10, 0x8000  # STATE_SYSTEM_CHECKED, STATE_SYSTEM_INVISIBLE

PAIR = ["Man", "Korsar"]
PRESSED = [PORTRAITS[name].accessible_name for name in PAIR]
# Each caption, then the word it labels.
ROWS = list(zip(CAPTIONS, printed_words(*PAIR)))


def check(lines):
    """The problems in what the reader printed; empty when all is as expected."""
    origin = tuple(int(v) for v in lines[0].removeprefix("origin ").split(","))
    children = [line.split("|") for line in lines[1:]]
    problems = []
    if len(children) != 21:
        return [f"expected twenty-one children, saw {len(children)}"]
    for (number, role, state, place, name, description), (_, want, group, (x, y, w, h)) in zip(
            children, PORTRAITS.values()):
        checked = int(state, 16) & CHECKED != 0
        if (int(role), name, description) != (RADIO_BUTTON, want, group):
            problems.append(f"child {number} is {role} {name!r} {description!r}, not {want}")
        if place != f"{origin[0] + x},{origin[1] + y},{w},{h}":
            problems.append(f"{want} covers {place} on screen")
        if checked != (want in PRESSED):
            problems.append(f"{want} is {'' if checked else 'not '}checked")
    # A caption is said within its value's name, so a reader passes it over.
    labels = [(int(role), name, int(state, 16) & INVISIBLE != 0)
              for _, role, state, _, name, _ in children[10:20]]
    expected = [item for caption, word in ROWS
                for item in ((STATIC_TEXT, caption, True), (STATIC_TEXT, f"{caption} {word}", False))]
    if labels != expected:
        problems.append(f"the labels read {labels}, not {expected}")
    _, role, state, _, name, _ = children[20]
    announced = ", ".join(f"{caption} {word}" for caption, word in ROWS)
    if (int(role), name, int(state, 16) & INVISIBLE) != (ALERT, announced, 0):
        problems.append(f"the last child is {role} {name!r} in state {state}, "
                        f"not the alert {announced!r}")
    return problems


def main(exe, reader, source_dir):
    with Scratch("msaa") as root, Desktop(root) as desktop:
        work = os.path.join(root, "work")
        shutil.copytree(os.path.join(source_dir, "graph"), os.path.join(work, "graph"))
        shutil.copy(exe, work)
        desktop.spawn(ISOLATED + ["wine", os.path.basename(exe)], cwd=work)
        names = [portrait.accessible_name for portrait in PORTRAITS.values()]
        numbers = [str(1 + names.index(name)) for name in PRESSED]
        result = subprocess.run(ISOLATED + ["wine", os.path.abspath(reader), *numbers], cwd=work,
                                env=desktop.env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=300)
        lines = result.stdout.splitlines()
        if result.returncode != 0 or not lines or not lines[0].startswith("origin "):
            raise Failure(f"the reader failed ({result.returncode})", result.stdout)
        problems = check(lines)
        for problem in problems:
            fail(problem)
        if problems:
            raise Failure(f"{len(problems)} of the checks failed")
        ok("twenty-one children in reading order, named, placed, and after two presses "
           "the pair checked, its attitudes named after their captions, and the alert "
           "announcing them")
        return 0


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
