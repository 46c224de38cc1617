#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Vandrel.exe under Wine and reads it from a second process through
MSAA, as a Windows screen reader would: the twenty children in reading order
with their names, roles and places, and after pressing Человек and Корсар the
two checked and the five attitudes of that pair beside their captions.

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

PUSH_BUTTON, STATIC_TEXT = 0x2B, 0x29  # ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_STATICTEXT
CHECKED = 0x10  # STATE_SYSTEM_CHECKED

PAIR = ["Man", "Korsar"]
PRESSED = [PORTRAITS[name].accessible_name for name in PAIR]
# Each caption, then the word it labels.
ROWS = list(zip(CAPTIONS, printed_words(*PAIR)))


def check(lines):
    """The problems in what the reader printed; empty when all is as expected."""
    origin = tuple(int(v) for v in lines[0].removeprefix("origin ").split(","))
    children = [line.split("|") for line in lines[1:]]
    problems = []
    if len(children) != 20:
        return [f"expected twenty children, saw {len(children)}"]
    for (number, role, state, place, name, description), (_, want, group, (x, y, w, h)) in zip(
            children, PORTRAITS.values()):
        checked = int(state, 16) & CHECKED != 0
        if (int(role), name, description) != (PUSH_BUTTON, want, group):
            problems.append(f"child {number} is {role} {name!r} {description!r}, not {want}")
        if place != f"{origin[0] + x},{origin[1] + y},{w},{h}":
            problems.append(f"{want} covers {place} on screen")
        if checked != (want in PRESSED):
            problems.append(f"{want} is {'' if checked else 'not '}checked")
    labels = [(int(role), name) for _, role, _, _, name, _ in children[10:]]
    expected = [(STATIC_TEXT, text) for row in ROWS for text in row]
    if labels != expected:
        problems.append(f"the labels read {labels}, not {expected}")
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
        ok("twenty children in reading order, named, placed, and after two presses "
           "the pair checked and its attitudes beside their captions")
        return 0


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
