#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times the web page from navigation to its first painted frame in headless
Chromium, beside a blank page served the same way: the median of interleaved
loads, with the browser's cache off, so that every load fetches the program
and its pictures again over loopback. The page's frame is the browser's first
contentful paint (the canvas drawn); the blank page's, its first paint."""

import argparse
import os
import statistics
import tempfile

from testkit.browser import Browser, Site

BLANK = """<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title>
<style>html { background: #202024; }</style></head><body></body></html>"""

# Resolves with the paint's time from navigation start, in milliseconds.
PAINTED = """new Promise(done => {{
    const look = () => {{
        const paint = performance.getEntriesByName('{name}')[0];
        if (paint) done(paint.startTime); else setTimeout(look, 5);
    }};
    look(); }})"""


def first_paint(browser, url, name):
    browser.navigate(url)
    return browser.evaluate(PAINTED.format(name=name))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site", help="the folder scripts/web serves (build/web/site)")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as blank_folder:
        with open(os.path.join(blank_folder, "index.html"), "w") as file:
            file.write(BLANK)
        with Site(args.site) as site, Site(blank_folder) as blank, Browser() as browser:
            browser.send("Network.enable")
            browser.send("Network.setCacheDisabled", cacheDisabled=True)
            first_paint(browser, site.url, "first-contentful-paint")  # warms the browser itself
            page, floor = [], []
            for _ in range(args.runs):
                page.append(first_paint(browser, site.url, "first-contentful-paint"))
                floor.append(first_paint(browser, blank.url, "first-paint"))
    page_ms, floor_ms = statistics.median(page), statistics.median(floor)
    print(f"web first paint: {page_ms:.0f} ms, blank page {floor_ms:.0f} ms, "
          f"+{page_ms - floor_ms:.0f} ms ({args.runs} loads each, cache off)")


if __name__ == "__main__":
    main()
