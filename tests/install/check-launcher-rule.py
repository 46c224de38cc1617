# SPDX-License-Identifier: MIT
"""Which folder the installed vandrel command starts the program in, for folders
whose graph/ holds our pictures, other files, or nothing. The program is
replaced by a stand-in that prints its working folder, so each case takes a
moment and needs no display.

Usage: check-launcher-rule.py BUILD_DIR"""

import os
import subprocess
import sys
import tempfile

OWN, INSTALLED = "its own folder", "the installed pictures' folder"

# (what the folder holds, where the program starts); a name ending in "/" is a folder.
CASES = [
    ([], INSTALLED),
    (["graph/"], INSTALLED),
    (["graph/plot.dot", "graph/plot.svg"], INSTALLED),
    (["graph/malok_4.bmp", "graph/Malok_1.bmp", "graph/gaal_1.BMP", "graph/fey_1.bmp.orig",
      "graph/vandrel.png", "graph/_warrior.bmp", "graph/warrior_1.bmp"], INSTALLED),
    (["graph/sub/malok_1.bmp"], INSTALLED),
    (["graph"], INSTALLED),  # a file, not a folder
    (["graph/_pirate_3.bmp"], OWN),
    (["graph/vandrel.bmp"], OWN),
    (["graph/man_2.bmp", "graph/plot.dot"], OWN),
    (["graph/malok_1.bmp/"], OWN),
]


def main(build):
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, "root")
        subprocess.run(["cmake", "--install", build, "--prefix", "/usr"], check=True,
                       env=dict(os.environ, DESTDIR=root), stdout=subprocess.DEVNULL)
        program = os.path.join(root, "usr", "libexec", "vandrel", "vandrel")
        with open(program, "w", encoding="ascii") as stand_in:
            stand_in.write("#!/bin/sh\npwd -P\n")
        installed = os.path.realpath(os.path.join(root, "usr", "share", "vandrel"))
        for number, (names, expected) in enumerate(CASES):
            folder = os.path.realpath(os.path.join(scratch, f"case{number}"))
            os.mkdir(folder)
            for name in names:
                path = os.path.join(folder, name)
                os.makedirs(os.path.dirname(path.rstrip("/")), exist_ok=True)
                if name.endswith("/"):
                    os.makedirs(path, exist_ok=True)
                else:
                    open(path, "wb").close()
            started = subprocess.run([os.path.join(root, "usr", "bin", "vandrel")], cwd=folder,
                                     capture_output=True, text=True, check=True).stdout.strip()
            where = {folder: OWN, installed: INSTALLED}.get(started, started)
            verdict = "ok  " if where == expected else "FAIL"
            failures += where != expected
            print(f"{verdict} with {names or 'nothing'}: starts in {where}, expected {expected}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
