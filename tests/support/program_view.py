# SPDX-License-Identifier: MIT
"""What the drivers of the real program (under X and under Wine) both know of
it from outside: where its portraits stand and which files they show, and how
to read the pixels of a screenshot."""

import re
import subprocess

# Portraits in paint order (the first is at the bottom): file stem and client rectangle.
PORTRAITS = {
    "Gaal": ("gaal", (383, 150, 84, 73)),
    "Feyan": ("fey", (326, 75, 89, 75)),
    "Man": ("man", (226, 55, 89, 64)),
    "Peleng": ("peleng", (126, 75, 88, 75)),
    "Malok": ("malok", (73, 150, 84, 73)),
    "Warrior": ("_warrior", (73, 284, 83, 73)),
    "Mercenary": ("_merc", (126, 357, 88, 75)),
    "Trader": ("_torgash", (226, 388, 89, 63)),
    "Korsar": ("_korsar", (326, 356, 88, 75)),
    "Pirate": ("_pirate", (383, 284, 83, 73)),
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
