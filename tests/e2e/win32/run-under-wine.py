#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Unpacks the Windows zip and runs Vandrel.exe under Wine in an X server of
its own, driven with xdotool as a user would: portraits light up under the
pointer and stay marked when chosen, a pair fills the labels, a missing
picture raises the error box, which goes with Return, and closing the window
ends the program. A drag keeps the pointer with the portrait pressed on until
the release, or until an error box takes it away. With another program
active, failing moves raise one error box, and the window takes no click
while it is up. What reached the screen is compared with the pictures' own
pixels.

Usage: run-under-wine.py ZIP SOURCE_DIR
The last screenshot with a pair chosen is left as wine-pair.png in the
working directory.
"""
import os
import shutil
import sys
import zipfile

from testkit.bitmap import Bitmap
from testkit.driver import Scratch, run
from testkit.layout import BACKGROUND_AT, CLIENT_SIZE, FRAME_POSITION, LABEL_ROWS, PORTRAITS
from testkit.report import ok, require
from testkit.spots import Spots, spot_of
from testkit.wine import CALM_SPOT, ISOLATED, Desktop, Program

BLACK = (0, 0, 0)  # the form's colour, COLOR_WINDOWTEXT, under Wine
ICON_KEY = (255, 0, 255)  # what the icon's art leaves out, its mask


def check_zip(zip_path, source_dir, root):
    pictures = sorted(name for name in os.listdir(os.path.join(source_dir, "graph"))
                      if name.endswith(".bmp"))
    with zipfile.ZipFile(zip_path) as archive:
        files = sorted(name for name in archive.namelist() if not name.endswith("/"))
        beside = ["Vandrel/Vandrel.exe", "Vandrel/readme.txt", "Vandrel/license.txt"]
        require(files == sorted(beside + ["Vandrel/graph/" + p for p in pictures]),
                f"the zip holds Vandrel.exe, graph/, readme.txt and license.txt only: {files}")
        readme = archive.read("Vandrel/readme.txt")
        with open(os.path.join(source_dir, "LICENSE"), "rb") as licence:
            crlf = licence.read().replace(b"\n", b"\r\n")
        require(archive.read("Vandrel/license.txt") == crlf,
                "license.txt is the project's LICENSE with CRLF line ends")
        archive.extractall(root)
    # Notepad needs the BOM to read the Russian half as UTF-8.
    require(readme.startswith(b"\xef\xbb\xbf"), f"readme.txt starts with a UTF-8 BOM: {readme[:8]!r}")
    text = readme[3:].decode("utf-8")
    lines = text.split("\r\n")
    require(lines[-1] == "" and not any("\n" in line or "\r" in line for line in lines),
            "every line of readme.txt ends in CRLF")
    for word in ("Vandrel.exe", "graph", "рейнджер", "ranger"):
        require(word in text, f"readme.txt speaks of {word}")
    return os.path.join(root, "Vandrel")


def icon_images(desktop, window):
    """{(width, height): ARGB pixels} of the icons Wine gave the X window."""
    text = desktop.session.run("xprop", "-id", str(window), "-notype", "32c", "_NET_WM_ICON",
                               check=False)
    values = [int(value) & 0xFFFFFFFF for value in text.partition("=")[2].split(",")
              if value.strip()]
    images = {}
    while len(values) >= 2:
        width, height = values[:2]
        images[(width, height)] = values[2:2 + width * height]
        values = values[2 + width * height:]
    return images


def check_icon(desktop, window, source_dir):
    images = icon_images(desktop, window)
    for side in (16, 32):
        art = Bitmap(os.path.join(source_dir, "app", "icons", f"vandrel-{side}.bmp"))
        expected = [0 if art.at(x, y) == ICON_KEY else
                    0xFF000000 | art.at(x, y)[0] << 16 | art.at(x, y)[1] << 8 | art.at(x, y)[2]
                    for y in range(side) for x in range(side)]
        require(images.get((side, side)) == expected,
                f"the window's {side} x {side} icon is the program's ({sorted(images)})")
    ok("the window shows the program's icon, 16 x 16 and 32 x 32")


def choosing_a_pair(desktop, folder, source_dir):
    graph = os.path.join(folder, "graph")
    spots = Spots(graph)

    background = Bitmap(os.path.join(graph, "vandrel.bmp"))
    key = background.at(0, background.height - 1)

    def label_pixels(screen):
        pixels = {}
        for left, top, width, height in LABEL_ROWS:
            for y in range(top, top + height):
                for x in range(left, left + width):
                    art = background.at(x - BACKGROUND_AT[0], y - BACKGROUND_AT[1])
                    pixels[(x, y)] = (screen.at(x, y), BLACK if art == key else art)
        return pixels

    program = Program(desktop, folder)
    window = program.main_window()
    geometry = dict(line.split("=") for line in
                    desktop.tool("getwindowgeometry", "--shell", window))
    require((int(geometry["WIDTH"]), int(geometry["HEIGHT"])) == CLIENT_SIZE,
            f"a client area of {CLIENT_SIZE}: {geometry}")
    # Without a window manager the X window is the client area, inside Wine's frame.
    x, y = int(geometry["X"]), int(geometry["Y"])
    left, top = FRAME_POSITION
    require(left < x < left + 10 and top + 10 < y < top + 40,
            f"the window's outer corner at {FRAME_POSITION}: its client area is at {x}, {y}")
    ok("the main window VANDREL stands at 147, 8 with a client area of 534 x 508")
    check_icon(desktop, window, source_dir)
    screen = program.wait_until_shown("ten calm portraits", spots.showing())
    ok("every portrait shows its calm picture")
    for name, portrait in PORTRAITS.items():
        left, top, _, _ = portrait.bounds
        calm = Bitmap(os.path.join(graph, f"{portrait.stem}_1.bmp"))
        require(calm.at(0, 0) == calm.at(0, calm.height - 1), f"{name}'s corner is keyed out")
        art = background.at(left - BACKGROUND_AT[0], top - BACKGROUND_AT[1])
        require(screen.at(left, top) == (BLACK if art == key else art),
                f"the background shows through {name}'s keyed corner")
    ok("the background shows through the portraits' keyed corners")
    require(all(shown == art for shown, art in label_pixels(screen).values()),
            "before a pair the attitude labels are empty: only the background shows there")

    steps = [
        ("Man", "hovered", dict(Man=2)),
        ("Man", "chosen", dict(Man=3)),
        ("Warrior", "hovered", dict(Man=3, Warrior=2)),
        ("Warrior", "chosen", dict(Man=3, Warrior=3)),
    ]
    for name, action, expected in steps:
        program.point(window, spots.at(name))
        if action == "chosen":
            desktop.tool("click", "1")
        screen = program.wait_until_shown(f"{name} {action}", spots.showing(**expected))
        ok(f"{name} {action}: the portraits show their pictures for it")

    program.point(window, CALM_SPOT)
    screen = program.wait_until_shown("the pair at rest", spots.showing(Man=3, Warrior=3))
    pixels = label_pixels(screen)
    for left, top, width, height in LABEL_ROWS:
        changed = sum(1 for (x, y), (shown, art) in pixels.items()
                      if top <= y < top + height and shown != art)
        require(changed >= 10, f"the label at {left},{top} shows a word ({changed} pixels changed)")
    ok("the five attitude labels show their words")
    program.screenshot().save_png(os.path.abspath("wine-pair.png"), 0, 0, *CLIENT_SIZE)

    require(program.close() == 0, "closing the window ends the program with code 0")
    ok("alt+F4 closes the window and ends the program")


def dragging(desktop, folder):
    """Press, drag and release. A file replaced on disk shows at the next
    event, so a portrait's picture changed during the drag tells which
    handler a move ran."""
    graph = os.path.join(folder, "graph")
    spots = Spots(graph)
    gaal_calm = os.path.join(graph, "gaal_1.bmp")
    shutil.copy(gaal_calm, os.path.join(folder, "gaal_1.bmp"))
    program = Program(desktop, folder)
    window = program.main_window()
    program.wait_until_shown("ten calm portraits", spots.showing())

    program.point(window, spots.at("Feyan"))
    program.wait_until_shown("Feyan lit", spots.showing(Feyan=2))
    desktop.tool("mousedown", "1")
    shutil.copy(os.path.join(graph, "gaal_3.bmp"), gaal_calm)
    program.point(window, CALM_SPOT)
    program.wait_until_shown("Gaal's new calm picture", spots.showing(Feyan=2, Gaal=3))
    ok("a move off the pressed portrait still runs its hover, which calms Gaal")
    desktop.tool("mouseup", "1")
    shutil.copy(os.path.join(folder, "gaal_1.bmp"), gaal_calm)
    program.point(window, (CALM_SPOT[0] + 2, CALM_SPOT[1]))
    program.point(window, spots.at("Warrior"))
    program.wait_until_shown("Warrior lit", spots.showing(Feyan=2, Gaal=3, Warrior=2))
    ok("after the release away from it nothing is chosen and moves go by position")

    program.point(window, spots.at("Malok"))
    program.wait_until_shown("Malok lit", spots.showing(Malok=2, Warrior=2))
    desktop.tool("mousedown", "1")
    os.remove(os.path.join(graph, "peleng_1.bmp"))
    program.point(window, spots.at("Malok", dx=2))
    box = program.wait_for("error box in the drag", lambda: program.window("Vandrel"))
    program.point(box, (10, 10))  # the keyboard follows the pointer without a window manager
    desktop.tool("mouseup", "1")
    desktop.tool("key", "Return")
    program.wait_for("the error box to go", lambda: program.window("Vandrel") is None)
    program.point(window, CALM_SPOT)
    program.point(window, spots.at("Trader"))
    program.wait_until_shown("Trader lit", spots.showing(Malok=2, Trader=2))
    require(program.window("Vandrel") is None, "a move over the background raised the error again")
    ok("an error box in a drag takes the pointer: later moves go by position")
    require(program.close() == 0, "closing the window ends the program with code 0")


def another_program_active(desktop, folder):
    """With another program active, a move that fails raises one error box,
    owned by the main window, which takes no move and no click while it is up."""
    graph = os.path.join(folder, "graph")
    spots = Spots(graph)
    program = Program(desktop, folder)
    window = program.main_window()
    program.wait_until_shown("ten calm portraits", spots.showing())
    for stem in ("malok", "peleng", "man"):
        os.remove(os.path.join(graph, f"{stem}_2.bmp"))
    other = desktop.spawn(ISOLATED + ["wine", "notepad"], cwd=folder)
    notepad = program.wait_for("another program's window",
                               lambda: desktop.tool("search", "--onlyvisible", "--name", "Notepad"))
    desktop.tool("windowmove", notepad[0], 900, 700)  # clear of the main window
    program.point(notepad[0], (20, 20))  # the keyboard follows the pointer without a window manager
    for move in range(12):
        program.point(window, spots.at(("Malok", "Peleng", "Man")[move % 3], dx=move % 2))
    box = program.wait_for("error box", lambda: program.window("Vandrel"))
    program.point(window, spots.at("Warrior"))
    desktop.tool("click", "1")
    program.point(box, (10, 10))
    desktop.tool("key", "Return")
    program.wait_for("the error box to go", lambda: program.window("Vandrel") is None)
    ok("twelve failing moves with another program active raise one error box")
    program.point(window, CALM_SPOT)
    (x, y), colours = spots.spots["Warrior"]
    require(program.screenshot().at(x, y) != colours[2],
            "a click on Warrior with the box up chose it")
    ok("a click on the window while the box is up chooses nothing")
    require(program.close() == 0, "closing the window ends the program with code 0")
    other.terminate()


def starting_without_pictures(desktop, folder):
    os.makedirs(folder)
    shutil.copy(os.path.join(os.path.dirname(folder), "Vandrel", "Vandrel.exe"), folder)
    program = Program(desktop, folder)

    def dismiss_error_box(when):
        box = program.wait_for(f"error box {when}", lambda: program.window("Vandrel"))
        program.point(box, (10, 10))  # the keyboard follows the pointer without a window manager
        desktop.tool("key", "Return")
        program.wait_for(f"the error box {when} to go", lambda: program.window("Vandrel") is None)
        ok(f"an error box titled Vandrel {when}, gone with Return")

    dismiss_error_box("at start")
    window = program.main_window()
    (x, y), _ = spot_of("Gaal", os.path.join(os.path.dirname(folder), "Vandrel", "graph"))
    program.point(window, (x, y))
    dismiss_error_box("on hovering Gaal")
    require(program.close() == 0, "closing the window ends the program with code 0")
    ok("the program goes on after each error, and alt+F4 ends it")


def main(zip_path, source_dir):
    with Scratch("wine") as root:
        folder = check_zip(zip_path, source_dir, root)
        ok("the zip holds Vandrel.exe beside graph/, a readme in UTF-8 with a BOM "
           "and the licence, both with CRLF line ends")
        with Desktop(root) as desktop:
            choosing_a_pair(desktop, folder, source_dir)
            shutil.copytree(folder, os.path.join(root, "dragging"))
            dragging(desktop, os.path.join(root, "dragging"))
            shutil.copytree(folder, os.path.join(root, "another"))
            another_program_active(desktop, os.path.join(root, "another"))
            starting_without_pictures(desktop, os.path.join(root, "empty"))
    ok("every check passed")


if __name__ == "__main__":
    sys.exit(run(lambda: main(*sys.argv[1:])))
