#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs Vandrel.exe under Wine with the desktop at 144 and at 192 dots per
inch (150 % and 200 %), as Windows users with such screens run it: the client
area scales with the screen, at 200 % every portrait pixel is a square of four
exactly, and each of the 25 pairs, clicked at its scaled place, is read back
through MSAA with the five words the game's players print for it.

Usage: scaled-by-dpi.py VANDREL_EXE MSAA_READER_EXE SOURCE_DIR
"""
import os
import shutil
import subprocess
import sys

from testkit.attitudes import printed_rows
from testkit.bitmap import Bitmap
from testkit.driver import Scratch, run
from testkit.layout import CAPTIONS, PORTRAITS
from testkit.poll import until
from testkit.report import Failure, ok, require
from testkit.wine import ISOLATED, PATIENCE, Desktop, Program

CHECKED = 0x10  # STATE_SYSTEM_CHECKED

# The client area at each scale: 534 x 508 at 96 DPI, times 1.5 and 2.
CLIENTS = {144: (801, 762), 192: (1068, 1016)}


def centre(name, dpi):
    """The device pixel at the middle of a portrait; no other portrait is there."""
    left, top, width, height = PORTRAITS[name].bounds
    return ((left + width // 2) * dpi // 96, (top + height // 2) * dpi // 96)


def read(desktop, work, reader):
    """The children as the MSAA reader prints them: [state, name] each."""
    result = subprocess.run(ISOLATED + ["wine", reader], cwd=work, env=desktop.env,
                            stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise Failure(f"the reader failed ({result.returncode})", result.stdout)
    return [line.split("|") for line in result.stdout.splitlines()[1:]]


def portraits_exact(desktop, program, graph):
    """At 200 % each pixel of each calm portrait covers two by two device
    pixels with its own colour; the problem, or None."""
    screen = program.screenshot()
    for name, portrait in PORTRAITS.items():
        left, top, width, height = portrait.bounds
        later = list(PORTRAITS.values())[list(PORTRAITS).index(name) + 1:]
        art = Bitmap(os.path.join(graph, f"{portrait.stem}_1.bmp"))
        for x, y, colour in art.opaque_pixels():
            if x >= width or y >= height:
                continue
            at = (left + x, top + y)
            if any(l <= at[0] < l + w and t <= at[1] < t + h for *_, (l, t, w, h) in later):
                continue  # painted over by a portrait made later
            for dx in (0, 1):
                for dy in (0, 1):
                    shown = screen.at(2 * at[0] + dx, 2 * at[1] + dy)
                    if shown != colour:
                        return f"{name}'s pixel {x},{y} is {shown} on screen, not {colour}"
    return None


def every_pair(program, dpi, work, reader):
    for row in printed_rows():
        program.click(centre(row.race, dpi))
        program.click(centre(row.profession, dpi))
        wanted = [PORTRAITS[row.race].accessible_name, PORTRAITS[row.profession].accessible_name]

        def problem():
            children = read(program.desktop, work, reader)
            checked = [name for _, _, state, _, name, _ in children[:10]
                       if int(state, 16) & CHECKED]
            # Each caption, then its value named after it; the alert after them.
            words = [name for *_, name, _ in children[10:20]]
            expected = [text for caption, word in zip(CAPTIONS, row.words)
                        for text in (caption, f"{caption} {word}")]
            if checked != wanted or words != expected:
                return f"checked {checked}, labels {words}"
            return None

        until(problem, PATIENCE, f"{row.race} {row.profession} at {dpi} DPI")
    ok(f"at {dpi} DPI each of the 25 pairs, clicked where it is drawn, reads back its words")


def main(exe, reader, source_dir):
    with Scratch("dpi") as root, Desktop(root) as desktop:
        work = os.path.join(root, "work")
        shutil.copytree(os.path.join(source_dir, "graph"), os.path.join(work, "graph"))
        shutil.copy(exe, work)
        shutil.copy(reader, work)
        for dpi, client in CLIENTS.items():
            desktop.run(ISOLATED + ["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                                    "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"])
            program = Program(desktop, work, os.path.basename(exe))
            require(program.client_size() == client,
                    f"at {dpi} DPI a client area of {client}: {program.client_size()}")
            ok(f"at {dpi} DPI the client area is {client[0]} x {client[1]}")
            if dpi == 192:
                until(lambda: portraits_exact(desktop, program, os.path.join(work, "graph")),
                      PATIENCE, "the portraits at 192 DPI")
                ok("at 192 DPI every portrait pixel is a square of four in its own colour")
            every_pair(program, dpi, work, os.path.basename(reader))
            program.close(at=(10, 10))  # on the logo at every scale: no portrait lights
    ok("every check passed")


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
