#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the Win32 front end's platform tests under Wine, in a scratch working
folder, and passes on their output and exit code.

Usage: run-platform-tests.py TESTS_EXE SOURCE_DIR
"""
import os
import subprocess
import sys

from testkit.driver import Scratch, run
from testkit.report import Failure
from testkit.wine import ISOLATED, Desktop


def main(exe, source_dir):
    with Scratch("wine") as root, Desktop(root) as desktop:
        scratch = os.path.join(root, "scratch")
        os.makedirs(scratch)
        # Wine shows the root of the host's file system as drive Z:.
        source = "Z:" + os.path.abspath(source_dir).replace("/", "\\")
        result = subprocess.run(ISOLATED + ["wine", os.path.abspath(exe), source], cwd=scratch,
                                env=desktop.env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=300)
        print(result.stdout, end="")
        if result.returncode != 0:
            raise Failure(f"the platform tests ended with exit code {result.returncode}",
                          f"the end of their standard error:\n{result.stderr[-2000:]}")
        return 0


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
