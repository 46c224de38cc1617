# SPDX-License-Identifier: MIT
"""The web build's page in a real, headless Chromium or Firefox: real input events
through the browser's remote protocol, judged by the canvas's pixels against the picture files,
by the text mirror that assistive tools read, and by the error dialog."""

import argparse
import os
import sys

from testkit.attitudes import printed_words
from testkit.bitmap import Bitmap
from testkit.browser import ENGINES, Chromium, Site
from testkit.driver import run
from testkit.layout import (BACKGROUND_AT, CAPTION, CLIENT_SIZE, LABEL_HEIGHT, LABEL_ROWS,
                            PORTRAITS, PROFESSIONS, RACES, WORD_ROOM, CAPTIONS)
from testkit.page import Page


def page_opens(page):
    browser = page.browser
    page.expect(browser.evaluate("document.title") == CAPTION, f"the page is titled {CAPTION}")
    size = browser.evaluate("(() => { const b = document.querySelector('canvas').getBoundingClientRect();"
                            " return [b.width, b.height]; })()")
    page.expect(tuple(size) == CLIENT_SIZE, f"the canvas is 534 x 508 CSS pixels: {size}")
    # The icons follow the first frame.
    icon = browser.evaluate("""new Promise(found => {
            const look = () => document.querySelector('link[rel=icon]')
                ? found(document.querySelector('link[rel=icon]').href) : setTimeout(look, 20);
            look(); })
        .then(fetch).then(answer => [answer.status, answer.headers.get('content-length')])""")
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
    chosen = sorted(text for tag, text, state, _ in page.mirror() if state == "true")
    page.expect(chosen == ["Пеленг", "Торговец"], f"and the mirror says they are chosen: {chosen}")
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
    page.move(*page.centre("Mercenary"))
    page.move(-40, 300)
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
    # What a screen reader says as the dialog takes the focus: its name and its message,
    # from the accessibility tree that Chromium's DevTools protocol gives.
    if isinstance(page.browser, Chromium):
        page.browser.send("Accessibility.enable")
        read = [((node.get("name") or {}).get("value"),
                 (node.get("description") or {}).get("value"))
                for node in page.browser.send("Accessibility.getFullAXTree")["nodes"]
                if (node.get("role") or {}).get("value") == "dialog"]
        page.expect(read == [("vandrel", dialog[1] if dialog else None)],
                    f"a screen reader reads the dialog by its title and message: {read}")
    page.hover("Malok")
    page.click("Peleng")
    page.expect_states("while it is open the canvas receives nothing", Malok=2)
    button = page.browser.evaluate("""(() => { const b = document.querySelector('dialog button')
        .getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; })()""")
    page.browser.pointer([("move", *button), ("down", *button), ("up", *button)])
    page.settle()
    page.expect(page.dialog() is None, "OK closes the dialog")
    page.click("Peleng")
    page.hover("Gaal")
    page.expect_states("and the page works on", Peleng=3, Gaal=2)


def accessibility_tree(page):
    """What a screen reader gets from Chromium's own accessibility tree."""
    def tree():
        nodes = page.browser.send("Accessibility.getFullAXTree")["nodes"]
        shown = [node for node in nodes if not node.get("ignored")]
        value = lambda node, key: (node.get(key) or {}).get("value")
        checked = lambda node: next((value(p, "value") for p in node.get("properties", [])
                                     if p["name"] == "checked"), None)
        return [(value(node, "role"), value(node, "name"), checked(node)) for node in shown]

    page.browser.send("Accessibility.enable")
    names = [PORTRAITS[name].accessible_name for name in PORTRAITS]
    radios = [(name, state) for role, name, state in tree() if role == "radio"]
    page.expect(radios == [(name, "false") for name in names],
                f"each portrait is a radio button, none checked: {radios}")
    texts = [name for role, name, _ in tree() if role not in ("radio", "RootWebArea", "group")
             and name]
    page.expect(not any(caption in text for text in texts for caption in CAPTIONS),
                f"before a pair no caption or empty attitude is read: {texts}")

    page.click("Malok")
    page.click("Warrior")
    words = printed_words("Malok", "Warrior")
    spoken = [f"{caption} {word}" for caption, word in zip(CAPTIONS, words)]
    live = page.browser.evaluate("""(() => { const region = document.querySelector('[role=status]');
        return [region.textContent, region.getAttribute('aria-live') || 'polite',
                region.getAttribute('aria-atomic')]; })()""")
    page.expect(live == [", ".join(spoken), "polite", "true"],
                f"the live region says the five captions and words, politely: {live}")
    # The live region's own text aside.
    labels = [name for role, name, _ in tree() if any(c in (name or "") for c in CAPTIONS)
              and role not in ("status", "StaticText", "InlineTextBox")]
    page.expect(labels == spoken, f"each attitude is read once, after its caption: {labels}")
    radios = {name: state for role, name, state in tree() if role == "radio"}
    page.expect(radios["Малок"] == radios["Воин"] == "true" and list(radios.values()).count("true") == 2,
                f"Малок and Воин are checked: {radios}")

    for viewport in ((720, 600), (1200, 1100), (390, 500)):
        page.browser.viewport(*viewport)
        page.settle()
        page.measure()
        boxes = page.browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-mirror button'),
            button => { const box = button.getBoundingClientRect();
                        return [button.textContent, box.left, box.top, box.width, box.height]; })""")
        # Within the 1/64 CSS pixel that the browser lays out to.
        expected = [[portrait.accessible_name,
                     *page.point(portrait.bounds[0] - 0.5, portrait.bounds[1] - 0.5),
                     portrait.bounds[2] * page.css_scale, portrait.bounds[3] * page.css_scale]
                    for portrait in PORTRAITS.values()]
        off = [(box, want) for box, want in zip(boxes, expected)
               if box[0] != want[0] or any(abs(a - b) > 0.02 for a, b in zip(box[1:], want[1:]))]
        page.expect(not off, f"at {viewport[0]}x{viewport[1]} each portrait's control lies over "
                             f"it (scale {page.css_scale:g}): {off or 'so'}")


def no_portraits(page):
    message = 'Cannot open file "/graph/{}". No such file or directory.'
    page.expect(page.dialog() == ["vandrel", message.format("malok_1.bmp")],
                f"the first picture at creation fails, in the dialog: {page.dialog()}")
    page.expect(page.browser.evaluate("document.querySelector('canvas').hidden"),
                "before the window appears")
    page.browser.press_enter()
    page.settle()
    page.expect(page.dialog() is None, "Enter is OK")
    page.expect(page.browser.evaluate("!document.querySelector('canvas').hidden"),
                "and the window appears after it")
    page.measure()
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


def second_picture_missing(page):
    page.expect(page.dialog() == ["vandrel", 'Cannot open file "/graph/peleng_1.bmp". No such file or directory.'],
                f"the second picture at creation fails, in the dialog: {page.dialog()}")
    page.expect(page.browser.evaluate("document.querySelector('canvas').hidden"),
                "before the window appears")
    button = page.browser.evaluate("""(() => { const b = document.querySelector('dialog button')
        .getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; })()""")
    page.browser.pointer([("move", *button), ("down", *button), ("up", *button)])
    page.settle()
    page.expect(page.dialog() is None and page.browser.evaluate("!document.querySelector('canvas').hidden"),
                "after OK the window appears")
    page.measure()
    page.expect_states("with the one picture loaded before the failure",
                       **{portrait: None for portrait in PORTRAITS if portrait != "Malok"})


def sharp_pixels(page):
    width, height, _ = page.canvas()
    page.expect((width, height) == (1068, 1016), f"the canvas holds 2 x 2 device pixels a pixel: {width} x {height}")
    page.expect_states("every portrait pixel is a sharp 2 x 2 block")
    # Zoomed to another density, the canvas follows and paints anew. (An emulated density
    # alone tells the page nothing in headless Chromium; a zoom also resizes the viewport.)
    page.browser.viewport(721, 600, 1)
    page.settle()
    page.scale = 1
    width, height, _ = page.canvas()
    page.expect((width, height) == CLIENT_SIZE, f"at ratio 1 the canvas holds 534 x 508: {width} x {height}")
    page.expect_states("and shows every portrait again")


def colours_in(page, portrait, pixels):
    """The colours of the device pixels that show the portrait's rectangle."""
    left, top, width, height = PORTRAITS[portrait].bounds
    canvas_width, _, data = pixels
    found = set()
    for y in range(int(top * page.scale) + 1, int((top + height) * page.scale) - 1):
        for x in range(int(left * page.scale) + 1, int((left + width) * page.scale) - 1):
            at = (y * canvas_width + x) * 4
            found.add(tuple(data[at:at + 3]))
    return found


def expect_crisp(page, what):
    """No pixel of a portrait is a blend: each device pixel shows a colour of its art, of the
    background or of the window."""
    pixels = page.canvas()
    for portrait in ("Man", "Korsar"):
        art = set()
        for name in [f"{PORTRAITS[portrait].stem}_{state}.bmp" for state in (1, 2, 3)] + ["vandrel.bmp"]:
            art |= {colour for _, _, colour in Bitmap(os.path.join(page.graph, name)).opaque_pixels()}
        blended = colours_in(page, portrait, pixels) - art - {(0, 0, 0)}
        page.expect(not blended, f"{what}: {portrait} shows only its own colours, "
                                 f"{len(blended)} others")


def expect_pairs_by_taps(page, pairs):
    for race, profession in pairs:
        page.tap_portrait(RACES[race])
        page.tap_portrait(PROFESSIONS[profession])
        words = [text.split(" ", 1)[1] for text in page.attitudes()]
        page.expect(words == printed_words(RACES[race], PROFESSIONS[profession]),
                    f"tapped {RACES[race]} {PROFESSIONS[profession]}: {' '.join(words)}")


def phone(page):
    page.fits("a phone held upright")
    page.expect_states("all ten portraits show their _1 art")
    expect_crisp(page, "at a fractional scale")
    page.tap(250, 470)  # the background under Trader
    page.expect_states("a tap elsewhere does nothing")
    page.expect(all(text.endswith(": ") for text in page.attitudes()), "and chooses nothing")
    page.tap(395, 356)  # where the Korsar and Pirate rectangles overlap
    page.expect_states("a tap on the Korsar/Pirate strip chooses Pirate", Pirate=3)
    left, top, _, _ = PORTRAITS["Gaal"].bounds
    page.tap(left, top)
    page.expect_states("a tap on Gaal's transparent corner chooses Gaal", Pirate=3, Gaal=3)

    # A finger that slides off before it lifts chooses nothing, as a press released elsewhere.
    x, y = page.centre("Warrior")
    page.browser.pointer([("down", *page.point(x, y)), ("move", *page.point(x + 50, y + 120)),
                          ("move", *page.point(250, 470)), ("up", *page.point(250, 470))],
                         touch=True)
    page.settle()
    page.expect_states("a touch moving off Warrior chooses nothing", Pirate=3, Gaal=3, Warrior=2)
    words = [text.split(" ", 1)[1] for text in page.attitudes()]
    page.expect(words == printed_words("Gaal", "Pirate"), f"Gaal Pirate still reads {words}")

    expect_pairs_by_taps(page, [(race, profession) for race in range(5) for profession in range(5)])

    page.browser.viewport(844, 390)
    page.settle()
    page.measure()
    page.fits("turned on its side")
    expect_pairs_by_taps(page, [(2, 3), (4, 0)])
    page.expect_states("and the last pair tapped shows", Gaal=3, Warrior=3)
    page.open()
    page.fits("and loaded so")


def phone_taps(page):
    """The phone's whole window and its 25 pairs by taps, without the one-pixel aims."""
    page.fits("a phone held upright")
    expect_pairs_by_taps(page, [(race, profession) for race in range(5) for profession in range(5)])
    page.browser.viewport(844, 390)
    page.settle()
    page.measure()
    page.fits("turned on its side")
    expect_pairs_by_taps(page, [(2, 3), (4, 0)])


def scales(page):
    page.browser.viewport(1280, 1100)
    page.settle()
    page.measure()
    width, height, _ = page.canvas()
    page.expect((width, height) == (1068, 1016),
                f"where twice the size fits, each pixel takes 2 x 2: {width} x {height}")
    page.expect_states("every portrait pixel is a sharp 2 x 2 block")
    page.move(395, 356)
    page.settle()
    page.expect_states("the Korsar/Pirate strip goes to Pirate", Pirate=2)

    for size in ((320, 480), (480, 320)):
        page.browser.viewport(*size)
        page.settle()
        page.measure()
        page.fits(f"a viewport of {size[0]} x {size[1]}")
        page.expect_states(f"and shows every portrait at {size[0]} x {size[1]}", Pirate=2)
        expect_crisp(page, f"{size[0]} x {size[1]}")
    page.click("Feyan")
    page.click("Mercenary")
    words = [text.split(" ", 1)[1] for text in page.attitudes()]
    page.expect(words == printed_words("Feyan", "Mercenary"), f"clicks choose Feyan Mercenary: {words}")

    page.browser.viewport(720, 600)
    page.settle()
    page.measure()
    page.expect(page.css_scale == 1, f"back at its own size: {page.css_scale}")
    page.expect_states("and shows what was chosen", Feyan=3, Mercenary=3)


def pointer_faults(page):
    browser = page.browser
    browser.evaluate("window.pageErrors = []; "
                     "addEventListener('error', event => pageErrors.push(event.message)); 0")
    # A press whose pointer is no longer down when the page gets it cannot be captured.
    x, y = page.point(*page.centre("Malok"))
    browser.evaluate(f"""(() => {{
        const canvas = document.querySelector('canvas.vandrel-form');
        const at = {{clientX: {x}, clientY: {y}, pointerId: 57, pointerType: 'mouse',
                    isPrimary: true, bubbles: true, button: 0}};
        canvas.dispatchEvent(new PointerEvent('pointerdown', {{...at, buttons: 1}}));
        canvas.dispatchEvent(new PointerEvent('pointerup', {{...at, buttons: 0}})); }})()""")
    page.settle()
    page.expect_states("a press of a pointer that is not down still clicks", Malok=3)
    errors = browser.evaluate("pageErrors")
    page.expect(errors == [], f"and throws nothing: {errors}")

    # A move with no button held ends a press whose release the page never saw.
    x, y = page.centre("Warrior")
    page.move(x, y)
    page.press(x, y)
    browser.forget_release()
    page.move(*page.centre("Mercenary"))
    page.settle()
    page.expect_states("a move with no button held hovers by position again", Malok=3,
                       Mercenary=2)
    page.release(*page.centre("Mercenary"))
    page.settle()
    page.expect_states("and the release after it clicks nothing", Malok=3, Mercenary=2)


SCENARIOS = {"PageOpens": page_opens, "Pointer": pointer, "AllPairs": all_pairs,
             "MissingPicture": missing_picture, "NoPortraits": no_portraits,
             "SharpPixels": sharp_pixels, "Phone": phone, "PhoneTaps": phone_taps, "Scales": scales,
             "PointerFaults": pointer_faults, "SecondPictureMissing": second_picture_missing,
             "AccessibilityTree": accessibility_tree}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--graph", required=True)
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("--scale", type=int, default=1)
    parser.add_argument("--viewport", default="720x600", help="WIDTHxHEIGHT in CSS pixels")
    parser.add_argument("--touch", action="store_true", help="a touch screen")
    parser.add_argument("--screenshot", help="writes a PNG of the page here")
    parser.add_argument("scenario", choices=SCENARIOS)
    args = parser.parse_args()
    viewport = tuple(int(n) for n in args.viewport.split("x"))
    with Site(args.site) as site, ENGINES[args.engine](args.scale, viewport, args.touch) as browser:
        page = Page(browser, site.url, args.graph, args.scale)
        SCENARIOS[args.scenario](page)
        if args.screenshot:
            with open(args.screenshot, "wb") as file:
                file.write(browser.screenshot_png())
    page.checks.verdict()


if __name__ == "__main__":
    sys.exit(run(main))
