# SPDX-License-Identifier: MIT
"""Writes the page's static attitude table from the rows the program prints (AttitudeRows): one
row a ranger, each with an address of its own (its id), each word on its step of the colour scale, and the
scale's legend. The table is in Russian, the page's language; the English of each of its texts
goes with it, as a JSON dictionary that the page's script reads. Every visitor fetches the page
from a server that may compress nothing, so the markup leaves out every tag and quote that HTML
lets it."""

import argparse
import html
import json
import subprocess

RACES = [("malok", "Малок", "Malok"), ("peleng", "Пеленг", "Peleng"),
         ("human", "Человек", "Human"), ("feyan", "Фэянин", "Feyan"), ("gaal", "Гаалец", "Gaal")]
PROFESSIONS = [("warrior", "Воин", "Warrior"), ("mercenary", "Наёмник", "Mercenary"),
               ("trader", "Торговец", "Trader"), ("korsar", "Корсар", "Korsar"),
               ("pirate", "Пират", "Pirate")]
# Whose attitude each column gives.
PEOPLES = [("Малоки", "Maloks"), ("Пеленги", "Pelengs"), ("Люди", "Humans"),
           ("Фэяне", "Feyans"), ("Гаальцы", "Gaals")]
# From the warmest welcome to the coldest: the colour scale's steps.
WORDS = [("Отличное", "Excellent", "excellent"), ("Хорошее", "Good", "good"),
         ("Нормальное", "Normal", "normal"), ("Плохое", "Bad", "bad"),
         ("Враждебное", "Hostile", "hostile")]
HEADS = [("Раса", "Race"), ("Профессия", "Profession")]
CAPTION = ("Как пять рас встречают рейнджера в начале игры",
           "How the five races meet a ranger at the start of the game")
LEGEND = ("Слово и его цвет, от лучшего к худшему:",
          "Each word and its colour, from the best to the worst:")


def read_rows(printed):
    rows = []
    for line in printed.splitlines():
        race, profession, *words = line.split("\t")
        rows.append((int(race), int(profession), words))
    if sorted((race, profession) for race, profession, _ in rows) != [
            (race, profession) for race in range(1, 6) for profession in range(1, 6)]:
        raise SystemExit("the program printed other than one row for each of the 25 rangers")
    return rows


def table(rows):
    steps = {russian: step for russian, _, step in WORDS}
    text = html.escape
    # No white space between the cells: a cell whose end tag is left out ends where the next starts.
    lines = [f"<table class=vandrel-attitudes><caption>{text(CAPTION[0])}",
             "<thead><tr>" + "".join(f"<th scope=col>{text(ru)}" for ru, _ in HEADS + PEOPLES),
             "<tbody>"]
    for race, profession, words in rows:
        race_id, race_name, _ = RACES[race - 1]
        job_id, job_name, _ = PROFESSIONS[profession - 1]
        address = f"{race_id}-{job_id}"
        for word in words:
            if word not in steps:
                raise SystemExit(f"{address}: no step of the scale for {word!r}")
        lines.append(f"<tr id={address}><th>{text(race_name)}<th>{text(job_name)}" +
                     "".join(f"<td class={steps[word]}>{text(word)}" for word in words))
    lines.append("</table>")
    return "".join(lines)


def legend():
    return (f"<p>{html.escape(LEGEND[0])}<ul class=vandrel-legend>" +
            "".join(f"<li class={step}>{html.escape(russian)}" for russian, _, step in WORDS) +
            "</ul>")


def english():
    pairs = ([(ru, en) for _, ru, en in RACES + PROFESSIONS] + PEOPLES +
             [(ru, en) for ru, en, _ in WORDS] + HEADS + [CAPTION, LEGEND])
    # Within a script element nothing may end it early.
    return (json.dumps(dict(pairs), ensure_ascii=False, separators=(",", ":"))
            .replace("<", "\\u003c"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("program", nargs="+", help="the command that prints the rows")
    args = parser.parse_args()
    printed = subprocess.run(args.program, check=True, capture_output=True).stdout
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(legend() + table(read_rows(printed.decode("utf-8"))) +
                  f'<script type=application/json id=vandrel-english>{english()}</script>\n')


if __name__ == "__main__":
    main()
