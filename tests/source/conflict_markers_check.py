# SPDX-License-Identifier: MIT
"""The conflict-marker check run on small git trees of its own: it fails on a
tracked file that keeps the markers of an unfinished merge and passes on every
other tree.

Usage: conflict_markers_check.py CHECK_SCRIPT"""

import os
import subprocess
import sys

from testkit.driver import Scratch, run
from testkit.report import Checks

BLOCK = "<<<<<<< HEAD\nours\n=======\ntheirs\n>>>>>>> main\n"

# (what the tree holds, {tracked file: text}, {untracked file: text}, fails)
CASES = [
    ("clean files", {"README.md": "Title\n=====\n\ntext\n", "a.cpp": "int a;\n"}, {}, False),
    ("a conflict block in a tracked file", {"README.md": "one\n" + BLOCK}, {}, True),
    ("an opening marker alone, no branch name", {"a.h": "<<<<<<<\nint a;\n"}, {}, True),
    ("the base marker of a three-way conflict", {"a.h": "||||||| base\nint a;\n"}, {}, True),
    ("a closing marker alone", {"a.py": "x = 1\n>>>>>>> theirs\n"}, {}, True),
    ("a marker in an untracked file only", {"a.cpp": "int a;\n"}, {"b.cpp": BLOCK}, False),
    ("a Markdown heading of seven =", {"README.md": "Heading\n=======\n"}, {}, False),
    ("markers inside a line", {"a.sh": "echo '<<<<<<< HEAD'\n# >>>>>>> main\n"}, {}, False),
    ("more than seven <", {"a.txt": "<<<<<<<< arrows\n"}, {}, False),
]


def own_repository():
    """The environment without git's variables, so each tree is a repository
    of its own, whatever repository runs this test."""
    return {name: value for name, value in os.environ.items() if not name.startswith("GIT_")}


def git(tree, *args):
    subprocess.run(["git", *args], cwd=tree, env=own_repository(), check=True,
                   capture_output=True)


def check(script, tree, tracked, untracked):
    os.makedirs(tree)
    git(tree, "-c", "init.defaultBranch=main", "init", "-q")
    for name, text in {**tracked, **untracked}.items():
        with open(os.path.join(tree, name), "w") as file:
            file.write(text)
    git(tree, "add", "--", *tracked)
    return subprocess.run([script, tree], env=own_repository(), capture_output=True, text=True)


def main(script):
    checks = Checks()
    with Scratch("conflict-markers") as scratch:
        for number, (what, tracked, untracked, fails) in enumerate(CASES):
            result = check(script, os.path.join(scratch, str(number)), tracked, untracked)
            if fails:
                named = next(iter(tracked)) + ":"
                checks.expect(result.returncode == 1 and named in result.stdout,
                              f"{what}: the check fails and names {named} "
                              f"(exit {result.returncode}: {result.stdout.strip()!r})")
            else:
                checks.expect(result.returncode == 0,
                              f"{what}: the check passes (exit {result.returncode}: "
                              f"{result.stdout.strip()!r})")
    checks.verdict()


if __name__ == "__main__":
    sys.exit(run(lambda: main(sys.argv[1])))
