# SPDX-License-Identifier: MIT
"""Writes the page's static attitude table, in Russian and English, from the rows the program
prints (AttitudeRows): one row a ranger, each with an address of its own, and the legend of its
colours. Every text stands in both languages, each marked with its lang; the page shows one."""

import argparse
import html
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


def both(russian, english):
    return (f'<span lang="ru">{html.escape(russian)}</span>'
            f'<span lang="en">{html.escape(english)}</span>')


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
    english = {russian: (word, step) for russian, word, step in WORDS}
    lines = ['<table class="vandrel-attitudes">',
             '<caption>' + both("Как пять рас встречают рейнджера в начале игры",
                                "How the five races meet a ranger at the start of the game") +
             '</caption>',
             '<thead><tr><th scope="col">' + both("Раса", "Race") + '</th><th scope="col">' +
             both("Профессия", "Profession") + '</th>' +
             "".join(f'<th scope="col">{both(*people)}</th>' for people in PEOPLES) +
             '</tr></thead>', '<tbody>']
    for race, profession, words in rows:
        race_id, race_ru, race_en = RACES[race - 1]
        job_id, job_ru, job_en = PROFESSIONS[profession - 1]
        address = f"{race_id}-{job_id}"
        cells = []
        for (people_ru, people_en), word in zip(PEOPLES, words):
            if word not in english:
                raise SystemExit(f"{address}: no English for {word!r}")
            word_en, step = english[word]
            # Named in the cell too, for the narrow layout where the columns' heads are not seen.
            cells.append(f'<td class="vandrel-{step}"><span class="vandrel-people" aria-hidden="true">'
                         f'{both(people_ru + ":", people_en + ":")}</span> {both(word, word_en)}</td>')
        lines.append(f'<tr id="{address}"><th scope="row"><a href="#{address}">'
                     f'{both(race_ru, race_en)}</a></th><th scope="row">{both(job_ru, job_en)}</th>'
                     + "".join(cells) + '</tr>')
    lines.append('</tbody></table>')
    return "\n".join(lines)


def legend():
    items = "".join(f'<li class="vandrel-{step}">{both(russian, word)}</li>'
                    for russian, word, step in WORDS)
    return ('<p>' + both("Слово и его цвет, от лучшего к худшему:",
                         "Each word and its colour, from the best to the worst:") + '</p>' +
            '<ul class="vandrel-legend">' + items + '</ul>')


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("program", nargs="+", help="the command that prints the rows")
    args = parser.parse_args()
    printed = subprocess.run(args.program, check=True, capture_output=True).stdout
    with open(args.out, "w", encoding="utf-8") as out:
        out.write(legend() + "\n" + table(read_rows(printed.decode("utf-8"))) + "\n")


if __name__ == "__main__":
    main()
