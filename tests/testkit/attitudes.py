# SPDX-License-Identifier: MIT
"""The attitude table as the game's players print it, read from the file the
C++ tests read too (tests/support/PrintedAttitudes.txt)."""

import collections
import os

from testkit.layout import PROFESSIONS, RACES

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                     "PrintedAttitudes.txt")

# race and profession as the drivers name portraits ("Malok", "Warrior");
# words: the Maloks', Pelengs', Humans', Feyans' and Gaals' attitude.
Row = collections.namedtuple("Row", "race profession words")


def printed_rows():
    """The 25 rows in the printed order: ranger race 1..5, then profession 1..5."""
    rows = []
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#") or not line.strip():
                continue
            race, profession, *words = (cell.strip() for cell in line.split("|"))
            rows.append(Row(RACES[int(race.split()[0]) - 1],
                            PROFESSIONS[int(profession.split()[0]) - 1], words))
    return rows


def printed_words(race, profession):
    """The five words for a pair named as the drivers name portraits."""
    return next(row.words for row in printed_rows()
                if (row.race, row.profession) == (race, profession))
