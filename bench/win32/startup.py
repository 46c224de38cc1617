#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The Windows program's start-up against a minimal Win32 window of ours,
both built by the same mingw-w64 and started under Wine on a private X
display, in rounds (bench/startup.py). One Wine server runs throughout, as it
does on a desktop where Wine is in use, so neither pays for starting it."""

import argparse
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from startup import WINDOWS_STAMP, rounds  # noqa: E402
from testkit.wine import ISOLATED, Desktop  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", help="where startup_probe.exe and minimal_window.exe are")
    parser.add_argument("--rounds", type=int, default=40)
    args = parser.parse_args()
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with tempfile.TemporaryDirectory() as scratch, Desktop(scratch) as desktop:
        commands = [ISOLATED + ["wine", os.path.join(args.folder, name)]
                    for name in ("startup_probe.exe", "minimal_window.exe")]
        (probe, floor), (_, ratio) = rounds(commands, WINDOWS_STAMP, args.rounds,
                                            env=desktop.env, cwd=source)
    print(f"windows start-up: {probe:.0f} ms, minimal Win32 window {floor:.0f} ms, {ratio:.2f}x "
          f"(under Wine, {args.rounds} rounds)")


if __name__ == "__main__":
    main()
