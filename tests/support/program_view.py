# SPDX-License-Identifier: MIT
"""What the drivers of the real program (under X, under Wine, in a browser)
know of it from outside: where its portraits stand, which files they show and
what assistive tools call them, and how to read the pixels of a screenshot."""

import collections
import re
import subprocess

# A portrait as seen from outside: the stem of its picture files (stem_1.bmp
# calm, _2 lit, _3 chosen), the name and description (its group) assistive
# tools read, and its rectangle in the window's client area.
Portrait = collections.namedtuple("Portrait", "stem accessible_name group bounds")

# The ten portraits in reading order, races then professions, each left to right.
# Only Korsar and Pirate overlap, and there the later, Pirate, is on top.
PORTRAITS = {
    "Malok": Portrait("malok", "Малок", "раса", (73, 150, 84, 73)),
    "Peleng": Portrait("peleng", "Пеленг", "раса", (126, 75, 88, 75)),
    "Man": Portrait("man", "Человек", "раса", (226, 55, 89, 64)),
    "Feyan": Portrait("fey", "Фэянин", "раса", (326, 75, 89, 75)),
    "Gaal": Portrait("gaal", "Гаалец", "раса", (383, 150, 84, 73)),
    "Warrior": Portrait("_warrior", "Воин", "профессия", (73, 284, 83, 73)),
    "Mercenary": Portrait("_merc", "Наёмник", "профессия", (126, 357, 88, 75)),
    "Trader": Portrait("_torgash", "Торговец", "профессия", (226, 388, 89, 63)),
    "Korsar": Portrait("_korsar", "Корсар", "профессия", (326, 356, 88, 75)),
    "Pirate": Portrait("_pirate", "Пират", "профессия", (383, 284, 83, 73)),
}


class Pixmap:
    """Rows of 8-bit RGB pixels, top-down, as ImageMagick writes them in PPM."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @staticmethod
    def from_ppm(data):
        # One whitespace byte ends the header; the pixels after it may look like more.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
        if header is None:
            raise ValueError(f"not an 8-bit PPM: {data[:20]!r}")
        return Pixmap(int(header.group(1)), int(header.group(2)), data[header.end():])

    @staticmethod
    def of_file(path):
        """Any picture ImageMagick reads, a BMP for one."""
        return Pixmap.from_ppm(subprocess.run(["/usr/bin/convert", path, "-depth", "8", "ppm:-"],
                                              check=True, capture_output=True).stdout)

    def at(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

    def save_png(self, path, x, y, width, height):
        header = f"P6 {self.width} {self.height} 255\n".encode()
        subprocess.run(["/usr/bin/convert", "ppm:-", "-crop", f"{width}x{height}+{x}+{y}",
                        "+repage", "-strip", path], input=header + self.rgb, check=True)
