# SPDX-License-Identifier: MIT
"""The page as a reference, in a real, headless Chromium or Firefox: the whole attitude table in
the page's own HTML (with script off too), its two languages, an address for every row, the
window's portraits by the keyboard, the answer's address and text beside the window, print,
zoom and how the canvas meets the device's pixels."""

import argparse
import math
import re
import subprocess
import sys

from testkit.attitudes import printed_rows, printed_words
from testkit.browser import ENGINES, Chromium, Site
from testkit.driver import run
from testkit.layout import CAPTIONS, CLIENT_SIZE, PORTRAITS, PROFESSIONS, RACES
from testkit.page import Page
from testkit.pixmap import Pixmap
from testkit.report import Checks

# The table's English, as README's legend gives it.
ENGLISH_RACES = {"Malok": "Malok", "Peleng": "Peleng", "Man": "Human", "Feyan": "Feyan",
                 "Gaal": "Gaal"}
ENGLISH_PEOPLES = ["Maloks", "Pelengs", "Humans", "Feyans", "Gaals"]
ENGLISH_WORDS = {"Отличное": "Excellent", "Хорошее": "Good", "Нормальное": "Normal",
                 "Плохое": "Bad", "Враждебное": "Hostile"}
PEOPLES = [caption.rstrip(":") for caption in CAPTIONS]
RING = (255, 210, 63)  # the keyboard focus ring's colour


def address(race, profession):
    return f"{ENGLISH_RACES[race].lower()}-{profession.lower()}"


def expected_rows(language):
    """Each row as the page should show it: address, race, profession, five words."""
    rows = []
    for row in printed_rows():
        if language == "ru":
            names = [PORTRAITS[row.race].accessible_name, PORTRAITS[row.profession].accessible_name]
            words = row.words
        else:
            names = [ENGLISH_RACES[row.race], row.profession]
            words = [ENGLISH_WORDS[word] for word in row.words]
        rows.append([address(row.race, row.profession), *names, *words])
    return rows


def shown_rows(browser):
    """The table's rows as the page shows them: each cell's rendered text."""
    return browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-attitudes tbody tr'),
        row => [row.id, ...Array.from(row.children, cell => cell.innerText.trim())])""")


def shown_heads(browser):
    return browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-attitudes thead th'),
        cell => cell.innerText.trim())""")


def displayed(browser, selector):
    return browser.evaluate(f"""(() => {{ const element = document.querySelector('{selector}');
        return !!element && element.getClientRects().length > 0; }})()""")


def box(browser, selector):
    return browser.evaluate(f"""(() => {{ const b = document.querySelector('{selector}')
        .getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom]; }})()""")


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def click_element(browser, selector):
    left, top, right, bottom = box(browser, selector)
    at = ((left + right) / 2, (top + bottom) / 2)
    browser.pointer([("move", *at), ("down", *at), ("up", *at)])


def load(browser, url):
    """Loads the page afresh, whatever its fragment: the same page at another fragment is
    otherwise only scrolled."""
    browser.navigate("about:blank")
    browser.navigate(url)


def settle(browser):
    browser.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")


def screenshot(browser):
    png = browser.screenshot_png()
    return Pixmap.from_ppm(subprocess.run(["/usr/bin/convert", "png:-", "ppm:-"], input=png,
                                          capture_output=True, check=True).stdout)


def static_table(browser, url, checks, engine, **_):
    """With script off where the driver can turn it off (Chromium), else opened at #table."""
    browser.viewport(1280, 900)
    if isinstance(browser, Chromium):
        browser.send("Emulation.setScriptExecutionDisabled", value=True)
        load(browser, url)
        what = "with script off"
    else:
        load(browser, url + "#table")
        what = "at #table"
    checks.expect(displayed(browser, ".vandrel-attitudes"), f"{what} the table shows")
    if isinstance(browser, Chromium):
        # Nothing that needs script shows: the links between the views and the language switch.
        shown = [selector for selector in (".vandrel-to-table", ".vandrel-to-window",
                                           "#vandrel-language", "#vandrel-answer-tools")
                 if displayed(browser, selector) and browser.evaluate(
                     f"getComputedStyle(document.querySelector('{selector}')).visibility") == "visible"]
        checks.expect(not shown, f"{what} nothing that needs script shows: {shown}")
    rows = shown_rows(browser)
    expected = expected_rows("ru")
    wrong = [(row, want) for row, want in zip(rows, expected) if row != want]
    checks.expect(len(rows) == 25 and not wrong,
                  f"{what} its 25 rows are the printed table: {len(rows)} rows, {wrong[:2] or 'all equal'}")
    heads = shown_heads(browser)
    checks.expect(heads == ["Раса", "Профессия", *PEOPLES], f"its columns: {heads}")
    steps = browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-legend li'),
        item => [item.innerText.trim(), getComputedStyle(item).backgroundColor])""")
    checks.expect([word for word, _ in steps] == list(ENGLISH_WORDS) and
                  len({colour for _, colour in steps}) == 5,
                  f"a legend of the five words, each its own colour: {steps}")
    colours = {word: colour for word, colour in steps}
    cells = browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-attitudes tbody td'),
        cell => [cell.innerText.trim(), getComputedStyle(cell).backgroundColor])""")
    off = [cell for cell in cells if colours.get(cell[0]) != cell[1]]
    checks.expect(not off, f"every word on its legend's colour: {off[:3] or 'so'}")
    description = browser.evaluate(
        "(document.querySelector('meta[name=description]') || {}).content || ''")
    checks.expect(len(description) > 50, f"the page has a description: {description!r}")


def language(browser, url, checks, engine, **_):
    browser.viewport(1280, 900)
    load(browser, url + "#table")
    browser.evaluate("localStorage.clear(), 0")
    load(browser, url + "#table")
    cases = [("ru", "English", None), ("en", "Русский", "click"), ("en", "Русский", "reload"),
             ("ru", "English", "click"), ("ru", "English", "reload")]
    for language_shown, button, action in cases:
        if action == "click":
            click_element(browser, "#vandrel-language")
            settle(browser)
        elif action == "reload":
            load(browser, url + "#table")
        what = f"after a {action}" if action else "at first"
        state = browser.evaluate("""[document.documentElement.lang,
            document.querySelector('#vandrel-language').innerText.trim(),
            document.querySelector('#vandrel-language').lang]""")
        other = "en" if language_shown == "ru" else "ru"
        checks.expect(state == [language_shown, button, other],
                      f"{what} the page is in {language_shown}, its switch says {button} in "
                      f"{other}: {state}")
        rows = shown_rows(browser)
        checks.expect(rows == expected_rows(language_shown), f"{what} the table is in {language_shown}: "
                      f"{rows[0] if rows else rows}")
        heads = shown_heads(browser)
        peoples = PEOPLES if language_shown == "ru" else ENGLISH_PEOPLES
        checks.expect(heads[2:] == peoples, f"{what} its columns are {peoples}: {heads[2:]}")
        # Nothing of the other language shows, the switch aside.
        shown = browser.evaluate("""document.querySelector('#table').innerText + ' ' +
            Array.from(document.querySelectorAll('.vandrel-bar > :not(#vandrel-language)'),
                       element => element.innerText).join(' ')""")
        strays = re.findall("[a-z]+" if language_shown == "ru" else "[а-яё]+", shown.lower())
        checks.expect(not strays, f"{what} no text of the other language shows: {strays[:5]}")
    Page(browser, url, None)
    click_element(browser, "#vandrel-language")
    settle(browser)
    window = browser.evaluate("""[document.documentElement.lang,
        document.querySelector('.vandrel-window').lang,
        Array.from(document.querySelectorAll('.vandrel-mirror button'), b => b.textContent)]""")
    names = [portrait.accessible_name for portrait in PORTRAITS.values()]
    checks.expect(window == ["en", "ru", names],
                  f"in English the window keeps its Russian names, marked as Russian: {window}")


def row_address(browser, url, checks, engine, **_):
    cases = [("Malok", "Warrior"), ("Feyan", "Korsar"), ("Gaal", "Pirate"), ("Man", "Trader")]
    for viewport in ((1280, 900), (390, 700)):
        browser.viewport(*viewport)
        for race, profession in cases:
            fragment = address(race, profession)
            load(browser, url + "#" + fragment)
            settle(browser)
            state = browser.evaluate(f"""(() => {{
                const row = document.getElementById('{fragment}');
                const marked = Array.from(document.querySelectorAll('.vandrel-attitudes tr'))
                    .filter(tr => tr.matches(':target') || tr.getAttribute('aria-current'));
                const b = row.getBoundingClientRect();
                return [marked.map(tr => [tr.id, tr.matches(':target'), tr.getAttribute('aria-current')]),
                        b.top >= 0 && b.bottom <= innerHeight,
                        getComputedStyle(row.children[2]).boxShadow !== 'none']; }})()""")
            checks.expect(state == [[[fragment, True, "true"]], True, True],
                          f"at {viewport[0]} wide #{fragment} marks its row alone, in view: {state}")
            checks.expect(not displayed(browser, "canvas.vandrel-form") and
                          displayed(browser, ".vandrel-to-window"),
                          "the table stands in the window's place, with a way back")
            words = [cell for cell in shown_rows(browser)
                     if cell[0] == fragment][0][3:]
            if viewport[0] < 500:
                # Each word is named by its people where the columns' heads are not seen.
                words = [word.split(":")[-1].strip() for word in words]
            checks.expect(words == printed_words(race, profession), f"and reads {words}")

    # From the window to the table and back, by the bar's links.
    browser.viewport(390, 844)
    page = Page(browser, url, None)
    link, canvas = box(browser, ".vandrel-to-table"), box(browser, "canvas.vandrel-form")
    checks.expect(not overlaps(link, canvas) and link[1] >= 0,
                  f"the table's link {link} is seen, off the window {canvas}")
    page.fits("with the link above it")
    click_element(browser, ".vandrel-to-table")
    settle(browser)
    checks.expect(displayed(browser, ".vandrel-attitudes") and
                  not displayed(browser, "canvas.vandrel-form"), "the link opens the table")
    width = browser.evaluate("[document.documentElement.scrollWidth, document.documentElement.clientWidth]")
    checks.expect(width[0] <= width[1], f"which needs no sideways scrolling: {width}")
    click_element(browser, ".vandrel-to-window")
    settle(browser)
    checks.expect(displayed(browser, "canvas.vandrel-form") and
                  not displayed(browser, ".vandrel-attitudes"), "and its back link the window")
    page.measure()
    page.fits("back at the window")


def narrow(browser, url, checks, engine, **_):
    """The table reads at 320 CSS pixels without sideways scrolling, the window still fits."""
    for viewport in ((320, 480), (320, 568), (360, 640)):
        browser.viewport(*viewport)
        load(browser, url + "#table")
        settle(browser)
        width = browser.evaluate("""[document.documentElement.scrollWidth,
            document.documentElement.clientWidth,
            Math.min(...Array.from(document.querySelectorAll('.vandrel-attitudes td'),
                                   cell => parseFloat(getComputedStyle(cell).fontSize)))]""")
        checks.expect(width[0] <= width[1] and width[2] >= 12,
                      f"at {viewport[0]} x {viewport[1]} the table fits its width, "
                      f"its words at least 12 px: {width}")
        # Pinch zoom is the browser's: nothing of the page turns it off.
        page = Page(browser, url, None)
        page.fits(f"at {viewport[0]} x {viewport[1]} the window")
        zoom = browser.evaluate("""[getComputedStyle(document.querySelector('canvas.vandrel-form')).touchAction,
            getComputedStyle(document.body).touchAction, getComputedStyle(document.documentElement).touchAction,
            document.querySelector('meta[name=viewport]').content]""")
        meta = zoom[3].replace(" ", "").lower()
        blocked = ("none" in zoom[:3] or "user-scalable=no" in meta or "user-scalable=0" in meta
                   or "maximum-scale" in meta)
        checks.expect(not blocked,
                      f"and nothing blocks pinch zoom: {zoom}")


FOCUSED = """(() => { const element = document.activeElement;
    const group = element.closest('[role=radiogroup]');
    return group ? [group.getAttribute('aria-label'), element.textContent] : [element.tagName]; })()"""


def tab_to(browser, group):
    """Presses Tab until the focus is in the group; says how many presses it took."""
    for tabs in range(1, 9):
        browser.press_key("Tab")
        if browser.evaluate(FOCUSED)[0] == group:
            return tabs
    return None


def keyboard(page, checks, **_):
    """Every pair by Tab, the arrows and Space (Enter for some), read from the live region."""
    browser = page.browser
    focused = FOCUSED
    tabs = tab_to(browser, "раса")
    checks.expect(browser.evaluate(focused) == ["раса", "Малок"],
                  f"Tab enters the races at the first, after {tabs} Tabs: {browser.evaluate(focused)}")
    page.settle()
    page.expect_states("the focus on Malok is a hover", Malok=2)
    live = "document.querySelector('.vandrel-mirror [role=status]').textContent"
    chosen = [None, None]  # the focused race and profession
    at = [0, 0]
    for number, (race, profession) in enumerate((r, p) for r in range(5) for p in range(5)):
        choose = "Enter" if number % 6 == 5 else " "
        for group, target in ((0, race), (1, profession)):
            steps = (target - at[group]) % 5
            # Left where that is shorter, so that both arrows and the wrap are used.
            keys = ["ArrowRight"] * steps if steps <= 2 else ["ArrowLeft"] * (5 - steps)
            if number % 4 == 3 and steps:
                keys = ["ArrowDown" if key == "ArrowRight" else "ArrowUp" for key in keys]
            for key in keys:
                browser.press_key(key)
            at[group] = target
            if chosen[group] != target:
                browser.press_key(choose)
                chosen[group] = target
            if group == 0:
                browser.press_key("Tab")
                # Entering the professions, the focus goes to the chosen one.
                at[1] = chosen[1] if chosen[1] is not None else 0
        page.settle()
        names = [RACES[race], PROFESSIONS[profession]]
        spoken = ", ".join(f"{caption} {word}"
                           for caption, word in zip(CAPTIONS, printed_words(*names)))
        checks.expect(browser.evaluate(live) == spoken and
                      browser.evaluate(focused)[0] == "профессия",
                      f"{' '.join(names)} by the keyboard reads {browser.evaluate(live)!r}")
        browser.press_key("Tab", shift=True)
        at[0] = race
        expected = browser.evaluate(focused)
        checks.expect(expected == ["раса", PORTRAITS[RACES[race]].accessible_name],
                      f"Shift+Tab goes back to the chosen race: {expected}")
    page.settle()
    page.expect_states("the last pair shows chosen, the focused race no hover over it",
                       Gaal=3, Pirate=3)
    browser.press_key("ArrowRight")
    page.settle()
    page.expect_states("an arrow from Gaal wraps to Malok and hovers it", Gaal=3, Pirate=3, Malok=2)
    browser.press_key("Tab")
    browser.press_key("Tab")
    checks.expect(browser.evaluate(focused)[0] not in ("раса", "профессия"),
                  f"Tab leaves the window after the professions: {browser.evaluate(focused)}")


def ring_pixels(page, shot, portrait):
    """Pixels of the ring's colour in a band round the portrait's rectangle, in the screenshot."""
    left, top, width, height = PORTRAITS[portrait].bounds
    x0, y0 = page.point(left - 0.5, top - 0.5)
    x1, y1 = page.point(left + width - 0.5, top + height - 0.5)
    scale = page.browser.scale
    found = 0
    for y in range(int((y0 - 6) * scale), int((y1 + 6) * scale)):
        for x in range(int((x0 - 6) * scale), int((x1 + 6) * scale)):
            inside = (x0 + 2) * scale <= x < (x1 - 2) * scale and (y0 + 2) * scale <= y < (y1 - 2) * scale
            if not inside and 0 <= x < shot.width and 0 <= y < shot.height and shot.at(x, y) == RING:
                found += 1
    return found


def focus_ring(page, checks, **_):
    browser = page.browser
    cases = [("at first", None), ("after a click", "click"), ("after Tab", "tab"),
             ("after an arrow", "arrow"), ("after a click again", "click")]
    for what, action in cases:
        if action == "click":
            page.click("Malok")
        elif action == "tab":
            tab_to(browser, "раса")
        elif action == "arrow":
            browser.press_key("ArrowRight")
        page.settle()
        shot = screenshot(browser)
        rings = {portrait: ring_pixels(page, shot, portrait) for portrait in ("Malok", "Peleng")}
        expected = {None: set(), "click": set(), "tab": {"Malok"}, "arrow": {"Peleng"}}[action]
        # A ring round one portrait crosses its neighbour's band only at a corner.
        ringed = {portrait for portrait, count in rings.items() if count > 100}
        checks.expect(ringed == expected,
                      f"{what} the ring shows round {sorted(expected) or 'nothing'}: {rings}")


def dialog_focus(page, checks, **_):
    """A hover by the keyboard that fails: the dialog takes the focus and gives it back."""
    browser = page.browser
    tab_to(browser, "профессия")
    browser.press_key("ArrowRight")  # Warrior to Mercenary, whose hover picture is missing
    page.settle()
    checks.expect(page.dialog() is not None, f"the focus on Mercenary opens the error: {page.dialog()}")
    checks.expect(browser.evaluate("document.activeElement.textContent") == "OK",
                  "and the dialog's OK has the focus")
    browser.press_enter()
    page.settle()
    state = browser.evaluate("[!!document.querySelector('dialog[open]'), document.activeElement.textContent]")
    checks.expect(state == [False, "Наёмник"], f"OK gives the focus back to Mercenary, and "
                                               f"no second error follows: {state}")
    browser.press_key("ArrowRight")
    page.settle()
    page.expect_states("and the arrows go on (Malok lit since the Tab passed it)", Malok=2,
                       Trader=2)


def answer_tools(page, checks, url, **_):
    browser = page.browser
    browser.send("Browser.grantPermissions", origin=url.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    tools = "getComputedStyle(document.querySelector('#vandrel-answer-tools')).visibility"
    checks.expect(browser.evaluate(tools) == "hidden", "before a pair no answer to copy shows")
    page.click("Malok")
    checks.expect(browser.evaluate(tools) == "hidden", "nor with a race alone")
    page.click("Warrior")
    checks.expect(browser.evaluate(tools) == "visible", "with a pair, it shows")
    canvas = box(browser, "canvas.vandrel-form")
    for selector in ("#vandrel-answer-link", "#vandrel-answer-copy"):
        checks.expect(not overlaps(box(browser, selector), canvas),
                      f"{selector} stands off the window: {box(browser, selector)} {canvas}")
    href = browser.evaluate("document.querySelector('#vandrel-answer-link').href")
    checks.expect(href == url + "#malok-warrior", f"the link is the row's address: {href}")
    cases = [("ru", "Малок, Воин. " + ", ".join(f"{people}: {word}" for people, word in
                                              zip(PEOPLES, printed_words("Malok", "Warrior")))),
             ("en", "Malok, Warrior. " + ", ".join(f"{people}: {ENGLISH_WORDS[word]}" for people, word in
                                                zip(ENGLISH_PEOPLES, printed_words("Malok", "Warrior"))))]
    for language_shown, text in cases:
        if browser.evaluate("document.documentElement.lang") != language_shown:
            click_element(browser, "#vandrel-language")
        click_element(browser, "#vandrel-answer-copy")
        copied = browser.evaluate("new Promise(done => setTimeout(done, 50))"
                                  ".then(() => navigator.clipboard.readText())")
        expected = f"{text}.\n{url}#malok-warrior"
        checks.expect(copied == expected, f"in {language_shown} it copies {copied!r}")
    page.click("Peleng")
    href = browser.evaluate("document.querySelector('#vandrel-answer-link').href")
    checks.expect(href == url + "#peleng-warrior", f"another pair, another address: {href}")
    selected = browser.evaluate("document.execCommand('selectAll'), getSelection().toString()")
    names = [portrait.accessible_name for portrait in PORTRAITS.values()] + CAPTIONS
    checks.expect(not any(name in selected for name in names),
                  f"selecting all copies none of the window's hidden text: {selected!r}")


def printed(browser, url, checks, engine, **_):
    browser.viewport(1280, 900)
    browser.send("Emulation.setEmulatedMedia", media="print")
    for fragment in ("", "#human-korsar"):
        load(browser, url + fragment)
        settle(browser)
        state = browser.evaluate("""[getComputedStyle(document.documentElement).backgroundColor,
            getComputedStyle(document.body).color,
            !!document.querySelector('.vandrel-attitudes').getClientRects().length,
            Array.from(document.querySelectorAll('canvas, .vandrel-bar'))
                .filter(e => e.getClientRects().length).length]""")
        checks.expect(state == ["rgb(255, 255, 255)", "rgb(0, 0, 0)", True, 0],
                      f"printed at '{fragment}': a white page of dark text with the table and no "
                      f"window or bar: {state}")
        rows = shown_rows(browser)
        checks.expect(rows == expected_rows("ru"), "with all 25 rows")
        shot = screenshot(browser)
        dark = sum(1 for y in range(0, shot.height, 4) for x in range(0, shot.width, 4)
                   if sum(shot.at(x, y)) < 200)
        total = len(range(0, shot.height, 4)) * len(range(0, shot.width, 4))
        checks.expect(dark < total // 10, f"little of the print is dark: {dark} of {total}")
    marked = browser.evaluate("""getComputedStyle(document.getElementById('human-korsar').children[2])
        .boxShadow""")
    checks.expect(marked not in ("none", "") and "0, 0, 0" in marked,
                  f"the row the address names is marked in black: {marked}")


def disagreeing(page, shot, pixels):
    """The window's device pixels that the screenshot shows otherwise than the canvas holds
    them, wherever within a device pixel of the canvas's box the screenshot has it."""
    width, _, data = pixels
    # The device pixels whose middles fall within the window.
    shown = tuple(math.ceil(size * page.scale - 0.5) for size in CLIENT_SIZE)
    rgb = bytearray(len(data) // 4 * 3)
    for channel in range(3):
        rgb[channel::3] = data[channel::4]
    ratio = page.browser.scale
    left, top = round(page.origin[0] * ratio), round(page.origin[1] * ratio)

    def row(y, dx, dy):
        """(canvas row, screenshot row) as RGB bytes, or None off the screenshot."""
        at = ((top + dy + y) * shot.width + left + dx) * 3
        if not 0 <= top + dy + y < shot.height or left + dx < 0:
            return None
        return rgb[y * width * 3:(y * width + shown[0]) * 3], shot.rgb[at:at + shown[0] * 3]

    def count(dx, dy, rows):
        bad = 0
        for y in rows:
            pair = row(y, dx, dy)
            if pair is None:
                bad += shown[0]
            elif pair[0] != pair[1]:
                bad += sum(pair[0][x:x + 3] != pair[1][x:x + 3] for x in range(0, len(pair[0]), 3))
        return bad

    sample = range(0, shown[1], 7)
    dx, dy = min(((dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)),
                 key=lambda offset: count(*offset, sample))
    return count(dx, dy, range(shown[1]))


def sharp(page, checks, **_):
    """At every device-pixel ratio, fractional ones too, and odd viewports, each device pixel of
    the window on the screen is the canvas's own: none is resampled."""
    browser = page.browser
    for ratio in (1, 1.25, 1.5, 1.75, 2, 2.625, 3):
        for viewport in ((720, 600), (721, 601), (1003, 777), (390, 700)):
            browser.viewport(*viewport, ratio)
            page.open()
            bad = disagreeing(page, screenshot(browser), page.canvas())
            checks.expect(bad == 0, f"at ratio {ratio} in {viewport[0]} x {viewport[1]} "
                                    f"(scale {page.scale:.4g}) {bad} device pixels disagree")


SCENARIOS = {"StaticTable": static_table, "Language": language, "RowAddress": row_address,
             "Narrow": narrow, "Print": printed}
# Those that drive the window itself.
WINDOW_SCENARIOS = {"Keyboard": keyboard, "FocusRing": focus_ring, "DialogFocus": dialog_focus,
                    "AnswerTools": answer_tools, "Sharp": sharp}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--graph", required=True)
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--viewport", default="720x600", help="WIDTHxHEIGHT in CSS pixels")
    parser.add_argument("--touch", action="store_true", help="a touch screen")
    parser.add_argument("scenario", choices=[*SCENARIOS, *WINDOW_SCENARIOS])
    args = parser.parse_args()
    viewport = tuple(int(n) for n in args.viewport.split("x"))
    with Site(args.site) as site, ENGINES[args.engine](args.scale, viewport, args.touch) as browser:
        if args.scenario in SCENARIOS:
            checks = Checks()
            SCENARIOS[args.scenario](browser, site.url, checks, args.engine)
        else:
            page = Page(browser, site.url, args.graph, args.scale)
            checks = page.checks
            WINDOW_SCENARIOS[args.scenario](page, checks, url=site.url)
    checks.verdict()


if __name__ == "__main__":
    sys.exit(run(main))
