#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the web page in headless Chromium beside its floors, served from the
folder bench/web/CMakeLists.txt makes (the site and the floor pages):
- a hover: a pointer move to a race portrait, from its dispatch on the canvas
  until the canvas has changed, against hover-floor.html, which gets the same
  moves the same way and does what no hover can skip: it reads and decodes
  the same five files as the page does, keys them, and for the two portraits
  that change redraws the background under them and draws them, putting each
  rectangle on its canvas once;
- the first frame: from navigation until the first frame that shows the
  window, against first-frame-floor.html, which fetches the same files,
  decodes the eleven starting pictures and draws them.
Each ratio is the median of the rounds' own ratios, so that a busy moment of a
shared machine falls on both sides alike."""

import argparse
import statistics

from testkit.browser import Chromium, Site

# The time of the first frame in which the window's canvas is shown, in every document.
MARK_FIRST_FRAME = """new MutationObserver((_, observer) => {
    const canvas = document.querySelector('canvas.vandrel-form');
    if (!canvas || canvas.hidden) return;
    observer.disconnect();
    requestAnimationFrame(() => { window.firstFrame = performance.now(); });
}).observe(document, {subtree: true, childList: true, attributes: true, attributeFilter: ['hidden']});"""

FIRST_FRAME = """new Promise(done => {
    const look = () => window.firstFrame !== undefined ? done(window.firstFrame) : setTimeout(look, 5);
    look(); })"""

# Milliseconds a hover, each sample the mean of a batch (the clock is coarse),
# the hovers going back and forth between Malok and Peleng. Both pages get the
# same pointer moves on their canvas, timed from their dispatch.
HOVERS = """new Promise(done => {{
    const run = () => {{
      const canvas = document.querySelector('{canvas}');
      const box = canvas.getBoundingClientRect();
      const at = (x, y) => ({{clientX: box.left + x + 0.5, clientY: box.top + y + 0.5, pointerId: 1,
                             pointerType: 'mouse', isPrimary: true, bubbles: true, buttons: 0}});
      const places = [at(115, 186), at(170, 112)];
      const samples = [];
      for (let sample = 0; sample < {samples}; ++sample) {{
        const events = Array.from({{length: {batch}}}, (_, i) => new PointerEvent('pointermove', places[i % 2]));
        const start = performance.now();
        for (const event of events) canvas.dispatchEvent(event);
        samples.push((performance.now() - start) / {batch});
      }}
      done(samples);
    }};
    const ready = () => Module.calledRun && !document.getElementById('vandrel-boot')
        ? run() : setTimeout(ready, 5);
    ready(); }})"""


def hover_round(browser, url, samples, batch):
    browser.navigate(url + "index.html")
    browser.evaluate(FIRST_FRAME)
    page = statistics.median(browser.evaluate(
        HOVERS.format(canvas="canvas.vandrel-form", samples=samples, batch=batch)))
    browser.navigate(url + "hover-floor.html")
    floor = statistics.median(browser.evaluate(
        HOVERS.format(canvas="canvas", samples=samples, batch=batch)))
    return page, floor


def first_frame(browser, url):
    browser.navigate(url)
    return browser.evaluate(FIRST_FRAME)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", help="the folder of the site and its floors")
    parser.add_argument("--rounds", type=int, default=15)
    args = parser.parse_args()
    with Site(args.site) as site, Chromium() as browser:
        browser.send("Network.enable")
        browser.send("Network.setCacheDisabled", cacheDisabled=True)
        browser.send("Network.setBypassServiceWorker", bypass=True)
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=MARK_FIRST_FRAME)
        hover_round(browser, site.url, 5, 20)  # warms the browser itself
        # Batches of 100: the browser's clock ticks every 0.1 ms.
        hovers = [hover_round(browser, site.url, 10, 100) for _ in range(args.rounds)]
        first_frame(browser, site.url)
        frames = [(first_frame(browser, site.url), first_frame(browser, site.url + "first-frame-floor.html"))
                  for _ in range(args.rounds)]

    def report(what, pairs, unit, about):
        page = statistics.median(pair[0] for pair in pairs)
        floor = statistics.median(pair[1] for pair in pairs)
        ratio = statistics.median(pair[0] / pair[1] for pair in pairs)
        print(f"{what}: {page:{unit}} ms, floor {floor:{unit}} ms, {ratio:.2f}x ({about})")

    report("web hover", hovers, ".3f", f"{args.rounds} rounds of 1000 hovers each")
    report("web first frame", frames, ".0f", f"{args.rounds} loads each, cache off")


if __name__ == "__main__":
    main()
