# SPDX-License-Identifier: MIT
"""The web build's page in a real, headless Chromium: real input events through
the DevTools protocol, judged by the canvas's pixels against the picture files,
by the text mirror that assistive tools read, and by the error dialog."""

import argparse
import base64
import os
import sys

from testkit.browser import Browser, Site
from testkit.attitudes import printed_words
from testkit.bitmap import Bitmap
from testkit.driver import run
from testkit.layout import (BACKGROUND_AT, CAPTION, CLIENT_SIZE, LABEL_HEIGHT, LABEL_ROWS,
                            PORTRAITS, PROFESSIONS, RACES, WORD_ROOM)
from testkit.report import Checks


class Page:
    """The page of one site in one browser, and what a user and a screen reader see of it."""

    def __init__(self, browser, url, graph, scale=1):
        self.browser, self.url, self.graph, self.scale = browser, url, graph, scale
        self.checks = Checks()
        self.open()

    def open(self):
        """Loads the page afresh and waits for its first painted frame."""
        browser = self.browser
        browser.navigate(self.url)
        browser.evaluate("""new Promise(done => {
            const ready = () => document.querySelector('canvas.vandrel-form:not([hidden])')
                ? requestAnimationFrame(() => requestAnimationFrame(done))
                : setTimeout(ready, 20);
            ready(); })""")
        box = browser.evaluate("(() => { const b = document.querySelector('canvas').getBoundingClientRect();"
                               " return [Math.round(b.left), Math.round(b.top)]; })()")
        self.origin = tuple(box)

    def expect(self, condition, what):
        self.checks.expect(condition, what)

    def settle(self):
        """Waits until the page has painted what the last events changed."""
        self.browser.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def point(self, x, y):
        return self.origin[0] + x + 0.5, self.origin[1] + y + 0.5

    def move(self, x, y, buttons=0):
        # Chromium takes a move that names no button for one with none held.
        self.browser.mouse("mouseMoved", *self.point(x, y), button="left" if buttons else "none",
                           buttons=buttons)

    def press(self, x, y):
        self.browser.mouse("mousePressed", *self.point(x, y), button="left", buttons=1)

    def release(self, x, y):
        self.browser.mouse("mouseReleased", *self.point(x, y), button="left", buttons=0)

    def centre(self, portrait):
        left, top, width, height = PORTRAITS[portrait].bounds
        return left + width // 2, top + height // 2

    def hover(self, portrait):
        self.move(*self.centre(portrait))
        self.settle()

    def click(self, portrait):
        x, y = self.centre(portrait)
        self.move(x, y)
        self.press(x, y)
        self.release(x, y)
        self.settle()

    def canvas(self):
        """The canvas's device pixels as (width, height, RGBA bytes)."""
        width, height, data = self.browser.evaluate("""(() => {
            const canvas = document.querySelector('canvas.vandrel-form');
            const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let text = '';
            for (let i = 0; i < pixels.length; i += 0x8000)
              text += String.fromCharCode.apply(null, pixels.subarray(i, i + 0x8000));
            return [canvas.width, canvas.height, btoa(text)]; })()""")
        return width, height, base64.b64decode(data)

    def portrait_shows(self, portrait, state, pixels=None):
        """Whether every pixel of the picture file that is not keyed out is on the canvas,
        each as a scale x scale block of device pixels."""
        left, top, _, _ = PORTRAITS[portrait].bounds
        art = Bitmap(os.path.join(self.graph, f"{PORTRAITS[portrait].stem}_{state}.bmp"))
        width, _, data = pixels or self.canvas()
        for x, y, colour in art.opaque_pixels():
            for dy in range(self.scale):
                for dx in range(self.scale):
                    at = (((top + y) * self.scale + dy) * width + (left + x) * self.scale + dx) * 4
                    if tuple(data[at:at + 3]) != colour:
                        return False
        return True

    def states(self):
        pixels = self.canvas()
        shown = {}
        for portrait in PORTRAITS:
            shown[portrait] = next((state for state in (1, 2, 3)
                                    if self.portrait_shows(portrait, state, pixels)), None)
        return shown

    def expect_states(self, what, **changes):
        expected = {portrait: 1 for portrait in PORTRAITS}
        expected.update(changes)
        shown = self.states()
        self.expect(shown == expected, f"{what}: {shown if shown != expected else 'as expected'}")

    def mirror(self):
        """What assistive tools read: each control of the mirror with its role, text and state."""
        return self.browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-mirror > *'),
            element => [element.tagName.toLowerCase(), element.textContent,
                        element.getAttribute('aria-pressed'), element.getAttribute('aria-labelledby')])""")

    def attitudes(self):
        """The five attitude labels' texts, as a screen reader finds them beside their captions."""
        return self.browser.evaluate("""Array.from(
            document.querySelectorAll('.vandrel-mirror [aria-labelledby]'),
            element => element.getAttribute('aria-labelledby').split(' ')
                .map(id => document.getElementById(id).textContent).join(' '))""")

    def dialog(self):
        return self.browser.evaluate("""(() => { const d = document.querySelector('dialog');
            return d && d.open ? [d.querySelector('#vandrel-error-title').textContent,
                                  d.querySelector('#vandrel-error-message').textContent] : null; })()""")


def page_opens(page):
    browser = page.browser
    page.expect(browser.evaluate("document.title") == CAPTION, f"the page is titled {CAPTION}")
    size = browser.evaluate("(() => { const b = document.querySelector('canvas').getBoundingClientRect();"
                            " return [b.width, b.height]; })()")
    page.expect(tuple(size) == CLIENT_SIZE, f"the canvas is 534 x 508 CSS pixels: {size}")
    icon = browser.evaluate("""fetch(document.querySelector('link[rel=icon]').href)
        .then(answer => [answer.status, answer.headers.get('content-length')])""")
    page.expect(icon[0] == 200 and int(icon[1]) > 0, f"the favicon is served: {icon}")
    page.expect_states("all ten portraits show their _1 art")
    mirror = page.mirror()
    buttons = [text for tag, text, _, _ in mirror if tag == "button"]
    page.expect(sorted(buttons) == sorted(["Малок", "Пеленг", "Человек", "Фэянин", "Гаалец",
                                            "Воин", "Наёмник", "Торговец", "Корсар", "Пират"]),
                f"the mirror has a button for each portrait: {buttons}")
    page.expect(page.attitudes() == ["Малоки: ", "Пеленги: ", "Люди: ", "Фэяне: ", "Гаальцы: "],
                f"the attitudes are empty beside their captions: {page.attitudes()}")

    # An assistive tool's press on a mirror button is a click on its portrait.
    for name in ("Пеленг", "Торговец"):
        browser.evaluate(f"""Array.from(document.querySelectorAll('.vandrel-mirror button'))
            .find(button => button.textContent === '{name}').click()""")
    page.settle()
    page.expect_states("pressing Пеленг and Торговец in the mirror chooses them", Peleng=3, Trader=3)
    pressed = sorted(text for tag, text, state, _ in page.mirror() if state == "true")
    page.expect(pressed == ["Пеленг", "Торговец"], f"and the mirror says they are pressed: {pressed}")
    page.expect(page.attitudes() == ["Малоки: Отличное", "Пеленги: Отличное", "Люди: Нормальное",
                                     "Фэяне: Нормальное", "Гаальцы: Хорошее"],
                f"and reads their attitudes: {page.attitudes()}")


def pointer(page):
    page.hover("Malok")
    page.expect_states("hovering Malok shows its _2", Malok=2)
    page.click("Malok")
    page.expect_states("clicking Malok shows its _3", Malok=3)
    page.move(395, 356)  # where the Korsar and Pirate rectangles overlap
    page.settle()
    page.expect_states("the Korsar/Pirate strip goes to Pirate", Malok=3, Pirate=2)
    gaal = Bitmap(os.path.join(page.graph, "gaal_1.bmp"))
    page.expect(gaal.at(0, 0) == gaal.key, "Gaal's top-left corner is keyed out")
    left, top, _, _ = PORTRAITS["Gaal"].bounds
    page.move(left, top)
    page.settle()
    page.expect_states("a transparent corner of Gaal counts", Malok=3, Pirate=2, Gaal=2)

    # Held after a press, the pointer stays the pressed portrait's, off the canvas too.
    x, y = page.centre("Warrior")
    page.move(x, y)
    page.press(x, y)
    page.move(*page.centre("Mercenary"), buttons=1)
    page.move(-40, 300, buttons=1)
    page.settle()
    page.expect_states("a held press hovers only its own portrait", Malok=3, Gaal=2, Warrior=2)
    page.release(-40, 300)
    page.settle()
    page.expect_states("press, move off and release chooses nothing", Malok=3, Gaal=2, Warrior=2)
    page.expect(all(text.endswith(": ") for text in page.attitudes()), "and no attitudes show")
    page.hover("Mercenary")
    page.expect_states("the release off the canvas ended the press", Malok=3, Gaal=2, Mercenary=2)


def all_pairs(page):
    for race in RACES:
        for profession in PROFESSIONS:
            page.click(race)
            page.click(profession)
            words = [text.split(" ", 1)[1] for text in page.attitudes()]
            page.expect(words == printed_words(race, profession),
                        f"{race} {profession}: {' '.join(words)}")

    # Peleng and Trader by pixels: equal words paint the same shape over the background,
    # other words other shapes.
    page.open()
    before = page.canvas()
    page.click("Peleng")
    page.click("Trader")
    after = page.canvas()

    def painted(row):
        """Where the label's row changed, as a set of (x, y) from its top-left."""
        width, (left, top, _, _) = before[0], LABEL_ROWS[row]
        shape = set()
        for y in range(LABEL_HEIGHT):
            for x in range(WORD_ROOM):
                at = ((top + y) * width + left + x) * 4
                if max(abs(a - b) for a, b in zip(before[2][at:at + 3], after[2][at:at + 3])) > 48:
                    shape.add((x, y))
        return frozenset(shape)

    shapes = {label: painted(row) for row, label in enumerate(("Mal", "Pel", "Man", "Fey", "Gal"))}
    page.expect(all(len(shape) > 40 for shape in shapes.values()), "all five attitudes are painted")
    page.expect(shapes["Mal"] == shapes["Pel"] and shapes["Man"] == shapes["Fey"],
                "Отличное twice and Нормальное twice paint the same")
    page.expect(len({shapes["Mal"], shapes["Man"], shapes["Gal"]}) == 3,
                "Отличное, Нормальное and Хорошее paint differently")


def missing_picture(page):
    page.hover("Malok")
    page.expect_states("Malok hovers", Malok=2)
    page.hover("Mercenary")
    dialog = page.dialog()
    page.expect(dialog == ["vandrel", 'Cannot open file "/graph/_merc_2.bmp". No such file or directory.'],
                f"hovering Mercenary opens the error dialog: {dialog}")
    parts = page.browser.evaluate("""(() => { const d = document.querySelector('dialog');
        return [d.querySelectorAll('svg').length, Array.from(d.querySelectorAll('button'), b => b.textContent),
                d.matches(':modal')]; })()""")
    page.expect(parts == [1, ["OK"], True], f"a modal dialog with an icon and one OK button: {parts}")
    page.hover("Malok")
    page.click("Peleng")
    page.expect_states("while it is open the canvas receives nothing", Malok=2)
    button = page.browser.evaluate("""(() => { const b = document.querySelector('dialog button')
        .getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; })()""")
    page.browser.mouse("mouseMoved", *button)
    page.browser.mouse("mousePressed", *button, button="left", buttons=1)
    page.browser.mouse("mouseReleased", *button, button="left", buttons=0)
    page.settle()
    page.expect(page.dialog() is None, "OK closes the dialog")
    page.click("Peleng")
    page.hover("Gaal")
    page.expect_states("and the page works on", Peleng=3, Gaal=2)


def no_portraits(page):
    message = 'Cannot open file "/graph/{}". No such file or directory.'
    page.expect(page.dialog() == ["vandrel", message.format("malok_1.bmp")],
                f"the first picture at creation fails, in the dialog: {page.dialog()}")
    page.expect(page.browser.evaluate("!document.querySelector('canvas').hidden"),
                "and the window opens behind it")
    page.browser.send("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter",
                      windowsVirtualKeyCode=13, text="\r")
    page.browser.send("Input.dispatchKeyEvent", type="keyUp", key="Enter", code="Enter",
                      windowsVirtualKeyCode=13)
    page.settle()
    page.expect(page.dialog() is None, "Enter is OK")
    page.expect_states("no portrait shows", **{portrait: None for portrait in PORTRAITS})
    background = Bitmap(os.path.join(page.graph, "vandrel.bmp"))
    width, _, data = page.canvas()
    left, top = BACKGROUND_AT
    shown = sum(tuple(data[((top + y) * width + left + x) * 4:((top + y) * width + left + x) * 4 + 3]) == colour
                for x, y, colour in background.opaque_pixels())
    page.expect(shown < len(background.opaque_pixels()) // 10,
                f"nor the background, whose loading came after: {shown} of its pixels")
    page.hover("Peleng")
    page.expect(page.dialog() == ["vandrel", message.format("peleng_2.bmp")],
                f"and each hover over a portrait shows the message again: {page.dialog()}")


def sharp_pixels(page):
    width, height, _ = page.canvas()
    page.expect((width, height) == (1068, 1016), f"the canvas holds 2 x 2 device pixels a pixel: {width} x {height}")
    page.expect_states("every portrait pixel is a sharp 2 x 2 block")
    # Zoomed to another density, the canvas follows and paints anew. (An emulated density
    # alone tells the page nothing in headless Chromium; a zoom also resizes the viewport.)
    page.browser.send("Emulation.setDeviceMetricsOverride", width=721, height=600,
                      deviceScaleFactor=1, mobile=False)
    page.settle()
    page.scale = 1
    width, height, _ = page.canvas()
    page.expect((width, height) == CLIENT_SIZE, f"at ratio 1 the canvas holds 534 x 508: {width} x {height}")
    page.expect_states("and shows every portrait again")


SCENARIOS = {"PageOpens": page_opens, "Pointer": pointer, "AllPairs": all_pairs,
             "MissingPicture": missing_picture, "NoPortraits": no_portraits,
             "SharpPixels": sharp_pixels}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--graph", required=True)
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--screenshot", help="writes a PNG of the page here")
    parser.add_argument("scenario", choices=SCENARIOS)
    args = parser.parse_args()
    with Site(args.site) as site, Browser(scale=args.scale) as browser:
        page = Page(browser, site.url, args.graph, args.scale)
        SCENARIOS[args.scenario](page)
        if args.screenshot:
            with open(args.screenshot, "wb") as file:
                file.write(browser.screenshot_png())
    page.checks.verdict()


if __name__ == "__main__":
    sys.exit(run(main))
