# SPDX-License-Identifier: MIT
"""The main window as the drivers of the real program (under X, under Wine,
in a browser) know it from outside: its caption and size, where it stands,
its portraits with the files they show and the names assistive tools read,
and its attitude labels."""

import collections

CAPTION = "VANDREL"
CLIENT_SIZE = (534, 508)
FRAME_POSITION = (147, 8)  # the outer top-left corner, frame included
BACKGROUND_AT = (11, 1)  # the background picture's top-left in the client area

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
RACES = [name for name, portrait in PORTRAITS.items() if portrait.group == "раса"]
PROFESSIONS = [name for name, portrait in PORTRAITS.items() if portrait.group == "профессия"]

# The captions beside the five attitude labels, top to bottom.
CAPTIONS = ["Малоки:", "Пеленги:", "Люди:", "Фэяне:", "Гаальцы:"]
# The attitude labels, top to bottom, as (left, top, width, height): each
# grows to the right with its word, from a design width of 3, into the room
# left before Gaal's portrait.
LABEL_LEFT, LABEL_HEIGHT = 270, 13
LABEL_TOPS = (196, 221, 246, 271, 296)
WORD_ROOM = PORTRAITS["Gaal"].bounds[0] - LABEL_LEFT
LABEL_ROWS = [(LABEL_LEFT, top, WORD_ROOM, LABEL_HEIGHT) for top in LABEL_TOPS]
