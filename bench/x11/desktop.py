#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the Qt program on a real X server (Xvfb managed by openbox) beside
its same-work floor (startup_floor, which shows the same pixels, checked),
the screen watched by screen_probe (bench/x11/ScreenProbe.cpp):
- a start-up: from just before the process is made until the window's
  client area on the screen shows its first frame;
- a hover: from an XTest pointer move between Malok and Peleng until the
  screen shows the changed portraits, and the processor time the program
  uses a hover, from /proc;
- the same hover with every portrait replaced by a 534x508 picture, whose
  top-left corner, all that shows, is the shipped picture, against the hover
  with the shipped pictures; and the share of a core a 1 kHz pointer, a move
  every millisecond between the two portraits, takes with them.
A ratio is the median of the rounds' own ratios."""

import argparse
import os
import random
import shutil
import statistics
import struct
import subprocess
import tempfile
import time

from testkit.layout import CAPTION, PORTRAITS
from testkit.poll import poll
from testkit.xsession import XSession


def hover_area(area):
    """The screen rectangle of the two portraits a hover changes: a smaller one to compare."""
    boxes = [PORTRAITS[name].bounds for name in ("Malok", "Peleng")]
    left, top = min(b[0] for b in boxes), min(b[1] for b in boxes)
    right, bottom = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
    return area[0] + left, area[1] + top, right - left, bottom - top


def middle(name):
    left, top, width, height = PORTRAITS[name].bounds
    return left + width // 2, top + height // 2


class Desktop:
    def __init__(self, session, probe, root):
        self.session, self.probe, self.root = session, probe, root
        self.env = {**session.env, "QT_QPA_PLATFORM": "xcb"}
        # The session starts its X server first.
        self.server = session.processes[0]
        assert self.server.args[0] == "Xvfb", self.server.args

    def run_probe(self, *arguments, cwd=None):
        result = subprocess.run([self.probe, *map(str, arguments)], env=self.env, cwd=cwd,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                check=True, timeout=600)
        return {line.split(": ")[0]: float(line.split(": ")[1])
                for line in result.stdout.splitlines()}

    def launch(self, command, cwd):
        process = self.session.start(command, "programs.log", env=self.env, cwd=cwd)
        window = poll(lambda: self.session.visible_windows(CAPTION), 30,
                      f'a visible window titled "{CAPTION}"')[0]
        info = self.session.run("xwininfo", "-id", str(window))
        field = lambda name: int(info.split(name + ":")[1].split()[0])
        area = (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))
        return process, area

    def stop(self, process):
        process.terminate()
        process.wait(10)
        poll(lambda: not self.session.visible_windows(CAPTION), 10, "the window closed")

    def grab(self, area, path):
        self.run_probe("grab", *area, path)

    def references(self, command, cwd, folder):
        """The client area's place and its pixels at the start and with each portrait hovered."""
        process, area = self.launch(command, cwd)
        time.sleep(1)
        shots = {"start": os.path.join(folder, "start")}
        self.grab(area, shots["start"])
        for name in ("Malok", "Peleng"):
            x, y = middle(name)
            self.session.run("xdotool", "mousemove", str(area[0] + x), str(area[1] + y))
            time.sleep(0.5)
            shots[name] = os.path.join(folder, name)
            self.grab(hover_area(area), shots[name])
        self.session.run("xdotool", "mousemove", str(self.session.width - 1),
                         str(self.session.height - 1))
        self.stop(process)
        return area, shots

    def start_up(self, command, cwd, area, start):
        return self.run_probe("start", *area, start, "--", *command, cwd=cwd)["ms"]

    def hover(self, command, cwd, area, shots, hovers):
        process, _ = self.launch(command, cwd)
        points = []
        for name in ("Malok", "Peleng"):
            x, y = middle(name)
            points += [area[0] + x, area[1] + y, shots[name]]
        figures = self.run_probe("hover", *hover_area(area), process.pid, self.server.pid,
                                 hovers, *points)
        self.stop(process)
        return figures["latency-us"], figures["cpu-us"], figures["server-cpu-us"]

    def storm(self, command, cwd, area, seconds=2):
        process, _ = self.launch(command, cwd)
        points = []
        for name in ("Malok", "Peleng"):
            x, y = middle(name)
            points += [area[0] + x, area[1] + y]
        figures = self.run_probe("storm", process.pid, 1000, seconds, *points)
        self.stop(process)
        return figures["cpu-percent"]


def differing(first, second):
    with open(first, "rb") as a, open(second, "rb") as b:
        one, other = a.read(), b.read()
    return sum(one[at:at + 4] != other[at:at + 4] for at in range(0, len(one), 4))


def large_graph(graph, folder, width=534, height=508):
    """graph/ with every portrait tiled out to width x height, its bottom-left pixel, the
    transparent colour, kept; written as 24-bit BMP files of our own."""
    target = os.path.join(folder, "graph")
    shutil.copytree(graph, target)
    for name in os.listdir(target):
        if not name.endswith(("_1.bmp", "_2.bmp", "_3.bmp")):
            continue
        path = os.path.join(target, name)
        with open(path, "rb") as file:
            data = file.read()
        (pixels_at,) = struct.unpack_from("<I", data, 10)
        old_width, old_height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
        assert bits == 24 and compression == 0 and old_height > 0, name
        stride = (old_width * 3 + 3) // 4 * 4
        rows = [data[pixels_at + y * stride:pixels_at + y * stride + old_width * 3]
                for y in range(old_height)][::-1]  # top-down
        key = rows[-1][:3]
        new_stride = (width * 3 + 3) // 4 * 4
        tiled = [(rows[y % old_height] * (width // old_width + 1))[:width * 3]
                 for y in range(height)]
        tiled[-1] = key + tiled[-1][3:]
        body = b"".join(row + bytes(new_stride - width * 3) for row in reversed(tiled))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835,
                           0, 0)
        with open(path, "wb") as file:
            file.write(header + info + body)
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", help="where screen_probe and startup_floor are")
    parser.add_argument("program", help="the program itself")
    parser.add_argument("--root", default=".", help="the folder that holds graph/")
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--hovers", type=int, default=1000)
    args = parser.parse_args()
    probe = os.path.abspath(os.path.join(args.folder, "screen_probe"))
    programs = {"program": [os.path.abspath(args.program)],
                "floor": [os.path.abspath(os.path.join(args.folder, "startup_floor")), "--stay"]}
    root = os.path.abspath(args.root)
    scratch = tempfile.mkdtemp(prefix="vandrel-bench-x11-")
    try:
        with XSession(scratch, 1024, 768) as session:
            desktop = Desktop(session, probe, root)
            places, shots = {}, {}
            for name, command in programs.items():
                folder = os.path.join(scratch, name)
                os.makedirs(folder)
                places[name], shots[name] = desktop.references(command, root, folder)
            apart = sum(differing(shots["program"][k], shots["floor"][k]) for k in shots["floor"])
            starts = []
            for name in programs:  # warm-up
                desktop.start_up(programs[name], root, places[name], shots[name]["start"])
            for _ in range(args.rounds):
                row = {}
                for name in random.sample(list(programs), 2):
                    row[name] = desktop.start_up(programs[name], root, places[name],
                                                 shots[name]["start"])
                starts.append(row)
            hovers = []
            for _ in range(5):
                row = {}
                for name in random.sample(list(programs), 2):
                    row[name] = desktop.hover(programs[name], root, places[name], shots[name],
                                              args.hovers)
                hovers.append(row)
            large = large_graph(os.path.join(root, "graph"), os.path.join(scratch, "large"))
            sized = []
            for _ in range(5):
                row = {}
                for name, cwd in random.sample([("shipped", root), ("large", large)], 2):
                    row[name] = desktop.hover(programs["program"], cwd, places["program"],
                                              shots["program"], args.hovers)
                sized.append(row)
            storm = {name: desktop.storm(programs["program"], cwd, places["program"])
                     for name, cwd in (("shipped", root), ("large", large))}
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    def median(rows, name, pick=lambda v: v):
        return statistics.median(pick(row[name]) for row in rows)

    def ratio(rows, one, other, pick=lambda v: v):
        return statistics.median(pick(row[one]) / pick(row[other]) for row in rows)

    print(f"x11 start-up: {ratio(starts, 'program', 'floor'):.2f}x the same-pixel floor; "
          f"{median(starts, 'program'):.1f} ms, floor {median(starts, 'floor'):.1f} ms "
          f"(exec to the first frame on the screen, Xvfb + openbox, {args.rounds} rounds; "
          f"{apart} pixels differ)")
    latency, cpu, server = (lambda v: v[0]), (lambda v: v[1]), (lambda v: v[2])
    print(f"x11 hover: {ratio(hovers, 'program', 'floor', latency):.2f}x the same-pixel floor, "
          f"CPU {ratio(hovers, 'program', 'floor', cpu):.2f}x, the X server's CPU "
          f"{ratio(hovers, 'program', 'floor', server):.2f}x; "
          f"{median(hovers, 'program', latency):.0f} us, floor "
          f"{median(hovers, 'floor', latency):.0f} us from the move to the screen; CPU "
          f"{median(hovers, 'program', cpu):.0f} us, floor {median(hovers, 'floor', cpu):.0f} us "
          f"a hover, the X server's {median(hovers, 'program', server):.0f} us, floor "
          f"{median(hovers, 'floor', server):.0f} us ({len(hovers)} rounds of {args.hovers} "
          f"hovers; {apart} pixels differ)")
    print(f"large pictures hover: {ratio(sized, 'large', 'shipped', latency):.2f}x the hover with "
          f"the shipped pictures, CPU {ratio(sized, 'large', 'shipped', cpu):.2f}x; "
          f"{median(sized, 'large', latency):.0f} us, shipped "
          f"{median(sized, 'shipped', latency):.0f} us; CPU {median(sized, 'large', cpu):.0f} us, "
          f"shipped {median(sized, 'shipped', cpu):.0f} us a hover; a 1 kHz pointer takes "
          f"{storm['large']:.0f} % of a core (shipped {storm['shipped']:.0f} %)")


if __name__ == "__main__":
    main()
