#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times start-ups in rounds, each starting every program once in a fresh
random order, so that a busy spell of a shared machine falls on all alike.
A start-up is from just before the process is made to the moment its first
frame was flushed, which the program itself writes out (bench/FirstFrame.h,
bench/win32/FirstFrame.h); what it does after that frame is not counted.
A ratio is the median of the rounds' own ratios, a time the median of all
its runs."""

import random
import statistics
import subprocess
import time

# Each program's own line, and how to turn its number into the parent's clock.
QT_STAMP = ("first-frame-ns:", time.monotonic_ns, 1)
# 100 ns since 1601, on the system clock.
WINDOWS_STAMP = ("first-frame-100ns:", time.time_ns, 100, -11644473600 * 10**9)


def start_once(command, stamp, env=None, cwd=None):
    """Milliseconds from start to first frame, and the program's output."""
    prefix, clock, scale, *offset = stamp
    started = clock()
    result = subprocess.run(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, check=True, timeout=120)
    for line in result.stdout.splitlines():
        if line.startswith(prefix):
            frame = int(line.split()[1]) * scale + (offset[0] if offset else 0)
            return (frame - started) / 1e6, result.stdout
    raise RuntimeError(f"{command[0]} wrote no first frame: {result.stdout!r} {result.stderr!r}")


def rounds(commands, stamp, count, env=None, cwd=None):
    """Per-command median times, and each command's median ratio to the first."""
    for command in commands:  # warm-up
        start_once(command, stamp, env, cwd)
    times = []
    for _ in range(count):
        row = [0.0] * len(commands)
        for k in random.sample(range(len(commands)), len(commands)):
            row[k] = start_once(commands[k], stamp, env, cwd)[0]
        times.append(row)
    medians = [statistics.median(row[k] for row in times) for k in range(len(commands))]
    ratios = [statistics.median(row[0] / row[k] for row in times) for k in range(len(commands))]
    return medians, ratios


def main():
    """The Qt program against its floors, from the folder of the Linux benchmarks."""
    import argparse
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", help="where startup_probe, startup_floor and minimal_window are")
    parser.add_argument("--rounds", type=int, default=200)
    args = parser.parse_args()
    commands = [[f"{args.folder}/startup_probe"], [f"{args.folder}/startup_floor"],
                [f"{args.folder}/minimal_window", "--text"], [f"{args.folder}/minimal_window"]]
    (probe, same, text, bare), (_, to_same, to_text, to_bare) = rounds(commands, QT_STAMP,
                                                                       args.rounds)
    print(f"start-up: {to_same:.2f}x, {probe:.1f} ms, same-work floor {same:.1f} ms (offscreen)")
    print(f"start-up beside a lower bound: {to_text:.2f}x, {probe:.1f} ms, text window {text:.1f} ms")
    print(f"start-up beside a lower bound: {to_bare:.2f}x, {probe:.1f} ms, bare window {bare:.1f} ms")


if __name__ == "__main__":
    main()
