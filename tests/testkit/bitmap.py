# SPDX-License-Identifier: MIT
"""Reads the program's 24-bit BMP pictures, so that screenshots can be compared
with the files the program was given."""

import struct


class Bitmap:
    def __init__(self, path):
        with open(path, "rb") as file:
            data = file.read()
        if data[:2] != b"BM":
            raise ValueError(f"{path} is not a BMP file")
        (pixels_at,) = struct.unpack_from("<I", data, 10)
        width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
        if bits != 24 or compression != 0:
            raise ValueError(f"{path}: {bits} bits per pixel, compression {compression}")
        self.width, self.height = width, abs(height)
        stride = (width * 3 + 3) // 4 * 4
        self.rows = []
        for y in range(self.height):
            stored = y if height < 0 else self.height - 1 - y
            start = pixels_at + stored * stride
            row = data[start:start + width * 3]
            self.rows.append([(row[i + 2], row[i + 1], row[i]) for i in range(0, width * 3, 3)])

    def at(self, x, y):
        return self.rows[y][x]

    @property
    def key(self):
        """The colour a transparent picture control leaves out: its bottom-left pixel."""
        return self.rows[-1][0]

    def opaque_pixels(self):
        """(x, y, colour) of every pixel that is not the key colour."""
        key = self.key
        return [(x, y, colour) for y, row in enumerate(self.rows)
                for x, colour in enumerate(row) if colour != key]
