# SPDX-License-Identifier: MIT
"""The page of one site in one browser, as a user and a screen reader meet it: loading it, the
pointer over the window's pixels, the canvas read back and judged against the picture files,
the text mirror that assistive tools read, and the error dialog."""

import base64
import math
import os

from testkit.bitmap import Bitmap
from testkit.layout import CLIENT_SIZE, PORTRAITS
from testkit.report import Checks


class Page:
    """The page of one site in one browser, and what a user and a screen reader see of it."""

    def __init__(self, browser, url, graph, scale=1, every_picture=True):
        self.browser, self.url, self.graph, self.scale = browser, url, graph, scale
        self.checks = Checks()
        self.open(every_picture)

    def open(self, every_picture=True):
        """Loads the page afresh and waits for its first painted frame, or for the error
        dialog that comes before it; and unless told otherwise until it takes input, with
        every picture in."""
        browser = self.browser
        browser.navigate(self.url)
        browser.evaluate("""new Promise(done => {
            const ready = () => document.querySelector('canvas.vandrel-form:not([hidden]), dialog[open]')
                    && !(%s && document.querySelector('.vandrel-boot'))
                ? requestAnimationFrame(() => requestAnimationFrame(done))
                : setTimeout(ready, 20);
            ready(); })""" % ("true" if every_picture else "false"))
        self.measure()

    def measure(self):
        """Where the canvas is, in CSS pixels, and how many device pixels show a pixel. The
        canvas may be a few device pixels larger than the window, whose scale the page sets
        on the canvas's holder for the mirror of its controls."""
        left, top, css_scale, ratio = self.browser.evaluate("""(() => {
            const canvas = document.querySelector('canvas.vandrel-form');
            const box = canvas.getBoundingClientRect();
            return [box.left, box.top, parseFloat(getComputedStyle(canvas.parentNode)
                .getPropertyValue('--vandrel-scale')), devicePixelRatio]; })()""")
        self.origin, self.css_scale = (left, top), css_scale
        scale = css_scale * ratio
        self.scale = round(scale) if abs(scale - round(scale)) < 1e-9 else scale

    def expect(self, condition, what):
        self.checks.expect(condition, what)

    def settle(self):
        """Waits until the page has painted what the last events changed."""
        self.browser.evaluate("new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)))")

    def point(self, x, y):
        """The middle of pixel x, y of the window, in the page's CSS pixels."""
        return (self.origin[0] + (x + 0.5) * self.css_scale,
                self.origin[1] + (y + 0.5) * self.css_scale)

    def move(self, x, y):
        self.browser.pointer([("move", *self.point(x, y))])

    def press(self, x, y):
        self.browser.pointer([("down", *self.point(x, y))])

    def release(self, x, y):
        self.browser.pointer([("up", *self.point(x, y))])

    def tap(self, x, y):
        self.browser.pointer([("down", *self.point(x, y)), ("up", *self.point(x, y))], touch=True)
        self.settle()

    def tap_portrait(self, portrait):
        self.tap(*self.centre(portrait))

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
        """Whether the picture file's pixels that are not keyed out are on the canvas: at a
        whole scale each as a scale x scale block of device pixels, at another scale in
        every device pixel whose middle falls on them, as nearest-neighbour scaling puts them."""
        left, top, _, _ = PORTRAITS[portrait].bounds
        art = Bitmap(os.path.join(self.graph, f"{PORTRAITS[portrait].stem}_{state}.bmp"))
        width, _, data = pixels or self.canvas()
        shown = lambda x, y, colour: tuple(data[(y * width + x) * 4:(y * width + x) * 4 + 3]) == colour
        if isinstance(self.scale, int):
            return all(shown((left + x) * self.scale + dx, (top + y) * self.scale + dy, colour)
                       for x, y, colour in art.opaque_pixels()
                       for dy in range(self.scale) for dx in range(self.scale))
        # A middle that falls on the edge between two pixels may take either.
        def sources(start, length):
            for device in range(math.ceil(start * self.scale), math.floor((start + length) * self.scale)):
                source = (device + 0.5) / self.scale
                if abs(source - round(source)) > 1e-3 and 0 <= math.floor(source) - start < length:
                    yield device, math.floor(source) - start

        key = art.key
        for device_y, y in sources(top, art.height):
            for device_x, x in sources(left, art.width):
                if art.at(x, y) != key and not shown(device_x, device_y, art.at(x, y)):
                    return False
        return True

    def fits(self, what):
        """The whole window in the viewport, and nothing to scroll."""
        box, viewport, scrolled = self.browser.evaluate("""(() => {
            const b = document.querySelector('canvas.vandrel-form').getBoundingClientRect();
            const root = document.documentElement;
            return [[b.left, b.top, b.right, b.bottom], [root.clientWidth, root.clientHeight],
                    [root.scrollWidth, root.scrollHeight]]; })()""")
        inside = box[0] >= 0 and box[1] >= 0 and box[2] <= viewport[0] and box[3] <= viewport[1]
        self.expect(inside and scrolled[0] <= viewport[0] and scrolled[1] <= viewport[1],
                    f"{what}: the window {box} in the viewport {viewport}, page {scrolled}")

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
        return self.browser.evaluate("""Array.from(document.querySelectorAll('.vandrel-mirror [id^=vandrel-control-]'),
            element => [element.tagName.toLowerCase(), element.textContent,
                        element.getAttribute('aria-checked'), element.getAttribute('aria-labelledby')])""")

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
