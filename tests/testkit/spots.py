# SPDX-License-Identifier: MIT
"""The telling pixels of the portraits: for each, one client pixel where its
three pictures differ from each other and from the key colour, so a look at
that pixel on screen says which picture the portrait shows."""

import os

from testkit.bitmap import Bitmap
from testkit.layout import PORTRAITS
from testkit.report import Failure


def spot_of(name, graph):
    """A pixel of the portrait where its three pictures differ from each
    other and from the key colour, and that no other portrait overlaps."""
    portrait = PORTRAITS[name]
    left, top, width, height = portrait.bounds
    arts = [Bitmap(os.path.join(graph, f"{portrait.stem}_{state}.bmp"))
            for state in (1, 2, 3)]
    keys = [art.at(0, art.height - 1) for art in arts]
    others = [other.bounds for key, other in PORTRAITS.items() if key != name]
    for y in range(min(height, arts[0].height)):
        for x in range(min(width, arts[0].width)):
            colours = [art.at(x, y) for art in arts]
            overlapped = any(l <= left + x < l + w and t <= top + y < t + h
                             for l, t, w, h in others)
            if (len(set(colours)) == 3 and all(c != k for c, k in zip(colours, keys))
                    and not overlapped):
                return (left + x, top + y), colours
    raise Failure(f"no telling pixel in {name}'s pictures")


class Spots:
    """The telling pixel of every portrait, in the pictures of `graph`."""

    def __init__(self, graph):
        self.spots = {name: spot_of(name, graph) for name in PORTRAITS}

    def at(self, name, dx=0):
        (x, y), _ = self.spots[name]
        return (x + dx, y)

    def showing(self, **states):
        """The pixels that show each portrait in its state (1 calm, 2 lit,
        3 chosen), calm unless named."""
        return {at: colours[states.get(name, 1) - 1] for name, (at, colours) in self.spots.items()}
