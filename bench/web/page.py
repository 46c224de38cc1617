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
- the first visit, from navigation until the first frame that shows the
  window, through an emulated link (bench/web/link.py), a fresh address for
  each visit so that nothing is cached: against first-frame-floor.html, the
  window's first frame as the window paints it, its pictures as keyed PNGs,
  which shows the same pixels (checked) and fetches nothing it does not draw;
  and against the link's own limit, the bytes sent until that frame at the
  link's rate plus two round trips (the connection and the page's request);
- the repeat visit, the same address again once the page's service worker is
  active, against the floor's repeat from the HTTP cache.
Each ratio is the median of the rounds' own ratios, so that a busy moment of a
shared machine falls on both sides alike."""

import argparse
import base64
import hashlib
import json
import os
import random
import shutil
import subprocess
import tempfile
import statistics
import time

from link import Link
from testkit.browser import Chromium, Site

# The emulated links: name, bits a second, round trip in seconds.
SLOW_4G = ("slow 4G", 1.6e6, 0.150)
SLOW_LINK = ("400 kbit/s", 400e3, 0.400)
# A static page's address that names its version, so that a browser may keep it.
FLOOR = "first-frame-floor.html?static"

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


# The canvas's pixels once its first frame is out, as base64 of RGBA bytes.
PIXELS = """new Promise(done => {
    const look = () => {
      if (window.firstFrame === undefined) return setTimeout(look, 5);
      const canvas = document.querySelector('canvas.vandrel-form');
      const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let text = '';
      for (let at = 0; at < pixels.length; at += 0x8000)
        text += String.fromCharCode.apply(null, pixels.subarray(at, at + 0x8000));
      done([canvas.width, canvas.height, btoa(text)]);
    };
    look(); })"""

WORKER_READY = "navigator.serviceWorker.ready.then(() => true)"


def floor_folder(site, frame_tool, graph_root):
    """The site with the static floor beside it: its steps written into the page, its pictures
    in frame/."""
    folder = tempfile.mkdtemp(prefix="vandrel-bench-site-")
    shutil.copytree(site, folder, dirs_exist_ok=True)
    pictures = os.path.join(folder, "frame")
    os.makedirs(pictures)
    subprocess.run([os.path.abspath(frame_tool), pictures], cwd=graph_root, check=True)
    with open(os.path.join(pictures, "frame.json")) as steps:
        frame = json.load(steps)
    os.remove(os.path.join(pictures, "frame.json"))
    # Named by their content, as the page's files are, so that a browser keeps them.
    for step in frame["steps"]:
        if "picture" in step:
            with open(os.path.join(pictures, step["picture"]), "rb") as picture:
                step["picture"] += "?" + hashlib.sha256(picture.read()).hexdigest()[:16]
    page = os.path.join(folder, "first-frame-floor.html")
    with open(page) as template:
        text = template.read().replace("@FRAME@", json.dumps(frame, ensure_ascii=False))
    with open(page, "w") as floor:
        floor.write(text)
    return folder


def differing_pixels(browser, folder):
    """Pixels in which the page's first frame and the floor's differ, over no link at all."""
    shots = []
    for name in ("index.html", FLOOR):
        with Link(folder) as link:
            browser.navigate(link.url + name)
            shots.append(browser.evaluate(PIXELS))
    (width, height, page), (floor_width, floor_height, floor) = shots
    if (width, height) != (floor_width, floor_height):
        return width * height
    page, floor = base64.b64decode(page), base64.b64decode(floor)
    if len(set(page[at:at + 4] for at in range(0, len(page), 4 * 997))) < 3:
        raise RuntimeError("the page's first frame is blank")
    return sum(page[at:at + 4] != floor[at:at + 4] for at in range(0, len(page), 4))


def visit(browser, link, name):
    """Milliseconds from navigation to the first frame, and the bytes sent by then."""
    started = time.monotonic()
    browser.navigate(link.url + name)
    frame = browser.evaluate(FIRST_FRAME)
    return frame, link.bytes_by(started + frame / 1000)


def settle(link, quiet=0.5):
    """Waits until the link has carried nothing for `quiet` seconds."""
    while time.monotonic() - max(link.idle_since(), 0) < quiet:
        time.sleep(0.05)


def first_visit_round(browser, folder, speed, repeat):
    """(page, floor, page's link limit) of one cold visit each, in a random order; with `repeat`
    also (page, floor) of a second visit each."""
    _, rate, rtt = speed
    cold, again = {}, {}
    for name in random.sample(["index.html", FLOOR], 2):
        with Link(folder, rate, rtt) as link:
            cold[name] = visit(browser, link, name)
            if repeat:
                if name == "index.html":
                    browser.evaluate(WORKER_READY)
                settle(link)
                again[name] = visit(browser, link, name)[0]
            settle(link, 0.1)
        browser.navigate("about:blank")
    (page, sent), (floor, _) = cold["index.html"], cold[FLOOR]
    limit = sent * 8 / rate * 1000 + 2 * rtt * 1000
    return (page, floor, limit, sent), (again.get("index.html"), again.get(FLOOR))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", help="the folder of the site and its floors")
    parser.add_argument("--frame-tool", required=True, help="bench/FrameWriter.cpp's program")
    parser.add_argument("--graph-root", default=".", help="the folder that holds graph/")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--visits", type=int, default=5, help="first visits on each link")
    args = parser.parse_args()
    folder = floor_folder(args.site, args.frame_tool, args.graph_root)
    try:
        with Site(folder) as site, Chromium() as browser:
            browser.send("Network.enable")
            browser.send("Network.setCacheDisabled", cacheDisabled=True)
            browser.send("Network.setBypassServiceWorker", bypass=True)
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=MARK_FIRST_FRAME)
            hover_round(browser, site.url, 5, 20)  # warms the browser itself
            # Batches of 100: the browser's clock ticks every 0.1 ms.
            hovers = [hover_round(browser, site.url, 10, 100) for _ in range(args.rounds)]
        with Chromium() as browser:
            browser.send("Page.addScriptToEvaluateOnNewDocument", source=MARK_FIRST_FRAME)
            differing = differing_pixels(browser, folder)
            first_visit_round(browser, folder, SLOW_4G, False)  # warms the browser itself
            fast = [first_visit_round(browser, folder, SLOW_4G, True) for _ in range(args.visits)]
            slow = [first_visit_round(browser, folder, SLOW_LINK, False)
                    for _ in range(max(3, args.visits // 2))]
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    page = statistics.median(pair[0] for pair in hovers)
    floor = statistics.median(pair[1] for pair in hovers)
    ratio = statistics.median(pair[0] / pair[1] for pair in hovers)
    print(f"web hover: {ratio:.2f}x, {page:.3f} ms, floor {floor:.3f} ms "
          f"({args.rounds} rounds of 1000 hovers each)")
    for (name, _, rtt), rounds in ((SLOW_4G, fast), (SLOW_LINK, slow)):
        visits = [cold for cold, _ in rounds]
        page = statistics.median(v[0] for v in visits)
        floor = statistics.median(v[1] for v in visits)
        limit = statistics.median(v[2] for v in visits)
        sent = statistics.median(v[3] for v in visits)
        to_floor = statistics.median(v[0] / v[1] for v in visits)
        to_limit = statistics.median(v[0] / v[2] for v in visits)
        print(f"web first visit, {name}: {to_floor:.2f}x the static floor, {to_limit:.2f}x the "
              f"link limit; {page:.0f} ms, floor {floor:.0f} ms, limit {limit:.0f} ms "
              f"({sent / 1000:.0f} kB by the first frame, {rtt * 1000:.0f} ms round trip; "
              f"{len(visits)} visits each; {differing} pixels differ)")
    repeats = [again for _, again in fast]
    page = statistics.median(r[0] for r in repeats)
    floor = statistics.median(r[1] for r in repeats)
    ratio = statistics.median(r[0] / r[1] for r in repeats)
    print(f"web repeat visit: {ratio:.2f}x the static floor's repeat from the HTTP cache; "
          f"{page:.0f} ms, floor {floor:.0f} ms (slow 4G, service worker active, "
          f"{len(repeats)} visits each)")


if __name__ == "__main__":
    main()
