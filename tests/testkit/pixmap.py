# SPDX-License-Identifier: MIT
"""The pixels of a screenshot, as ImageMagick writes them in PPM."""

import re
import subprocess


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

    def at(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

    def save_png(self, path, x, y, width, height):
        header = f"P6 {self.width} {self.height} 255\n".encode()
        subprocess.run(["/usr/bin/convert", "ppm:-", "-crop", f"{width}x{height}+{x}+{y}",
                        "+repage", "-strip", path], input=header + self.rgb, check=True)
