#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the Win32 front end's platform tests under Wine, in a scratch working
folder, and passes on their output and exit code.

Usage: run-platform-tests.py TESTS_EXE SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys
import tempfile

from wine_desktop import ISOLATED, Desktop


def main(exe, source_dir):
    root = tempfile.mkdtemp(prefix="vandrel-wine-")
    desktop = Desktop(root)
    try:
        desktop.start()
        scratch = os.path.join(root, "scratch")
        os.makedirs(scratch)
        # Wine shows the root of the host's file system as drive Z:.
        source = "Z:" + os.path.abspath(source_dir).replace("/", "\\")
        result = subprocess.run(ISOLATED + ["wine", os.path.abspath(exe), source], cwd=scratch,
                                env=desktop.env, stdin=subprocess.DEVNULL, capture_output=True,
                                text=True, timeout=300)
        print(result.stdout, end="")
        if result.returncode != 0:
            print(f"--- exit code {result.returncode}; the end of Wine's log:\n"
                  f"{result.stderr[-2000:]}{desktop.tail_of_log()}")
        return result.returncode
    finally:
        desktop.close()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
