# SPDX-License-Identifier: MIT
"""The site around the window, in a headless Chromium: the texts shown when the
window cannot open, the bar of bytes arriving on a slow link, what the first
visit costs on the wire, and the service worker that opens the page with no
network, opens from its kept files however the server answers, and takes another
build, newer or older, at the next visit."""

import argparse
import base64
import gzip
import json
import os
import re
import shutil
import sys
import tempfile
import time

from testkit.browser import Chromium, Site, Stalled
from testkit.driver import run
from testkit.page import Page
from testkit.poll import poll
from testkit.report import Checks

FIRST_VISIT_LIMIT = 450_000  # bytes, from a server that compresses nothing
WAIT = 30  # seconds


def wait(condition, what):
    return poll(condition, WAIT, what)


def notice(browser):
    """The words the page shows instead of the window, once it shows some."""
    return wait(lambda: browser.evaluate(
        "(() => { const n = document.querySelector('.vandrel-notice');"
        " return n && [n.getAttribute('role'), n.innerText]; })()"), "the page shows a notice")


def window_works(browser):
    """Whether the window opened and answers a hover over Malok with its highlight."""
    wait(lambda: browser.evaluate(
        "!!document.querySelector('canvas.vandrel-form:not([hidden])')"), "the window opens")
    return browser.evaluate("!!document.querySelector('.vandrel-mirror button')")


def service_worker_ready(browser):
    browser.evaluate("navigator.serviceWorker.ready.then(() => 1)")
    wait(lambda: browser.evaluate("!!navigator.serviceWorker.controller"),
               "the service worker takes the page")


def failures(checks, site, browser, sites):
    # With scripts off.
    browser.send("Emulation.setScriptExecutionDisabled", value=True)
    browser.navigate(site.url)
    text = browser.evaluate("document.body.innerText")
    checks.expect("нужен JavaScript" in text and "needs JavaScript" in text,
                  f"with scripts off the page says it needs JavaScript: {text!r}")
    browser.send("Emulation.setScriptExecutionDisabled", value=False)

    # Straight from disk.
    folder = os.path.abspath(sites["site"])
    browser.navigate("file://" + folder + "/index.html")
    role, text = notice(browser)
    checks.expect("python3 -m http.server" in text and folder in text and "с диска" in text
                  and "from disk" in text, f"opened from disk it says how to serve {folder}: {text!r}")

    # Each file the page fetches, failing in turn: refused, answered 404, cut short (its bytes
    # end halfway, which for packed ones only unpacking finds), or whole gzip of half the file.
    for name, how in (("vandrel.js", "refused"), ("vandrel.wasm", "404"), ("graph.data", "refused"),
                      ("start.data", "refused"), ("graph.data", "cut short"),
                      ("start.data", "cut short"), ("vandrel.wasm", "cut short"),
                      ("vandrel.wasm", "unpacks short")):
        browser.send("Fetch.enable", patterns=[{"urlPattern": f"*/{name}?*"}])
        # The load event waits for what is paused.
        browser.navigate(site.url, wait=False)
        paused = browser.wait_event("Fetch.requestPaused")["params"]["requestId"]
        if how == "404":
            browser.send("Fetch.fulfillRequest", requestId=paused, responseCode=404, body="")
        elif how.endswith("short"):
            with open(os.path.join(sites["site"], name), "rb") as file:
                packed = file.read()
            if how == "cut short":
                half = packed[:len(packed) // 2]
            else:
                whole = gzip.decompress(packed)
                half = gzip.compress(whole[:len(whole) // 2])
            browser.send("Fetch.fulfillRequest", requestId=paused, responseCode=200,
                         body=base64.b64encode(half).decode())
        else:
            browser.send("Fetch.failRequest", requestId=paused, errorReason="ConnectionRefused")
        role, text = notice(browser)
        checks.expect(role == "alert" and f"файл {name}" in text and f"file {name}" in text
                      and "обновите страницу" in text and "reload the page" in text,
                      f"{name} {how}: the page names it and says to reload: {text!r}")
        browser.send("Fetch.disable")

    # A browser without WebAssembly.
    browser.send("Page.addScriptToEvaluateOnNewDocument", source="delete globalThis.WebAssembly")
    browser.navigate(site.url)
    role, text = notice(browser)
    checks.expect("не умеет WebAssembly" in text and "lacks WebAssembly" in text,
                  f"without WebAssembly the page says so: {text!r}")


def slow_link(checks, site, browser, sites):
    browser.send("Network.enable")
    # About 1.6 Mbit/s.
    browser.send("Network.emulateNetworkConditions", offline=False, latency=20,
                 downloadThroughput=200_000, uploadThroughput=200_000)
    browser.send("Page.navigate", url=site.url)
    seen = wait(lambda: browser.evaluate("""(() => {
        const bar = document.querySelector('.vandrel-boot progress');
        return bar && !bar.hidden && bar.value > 0 && bar.value < bar.max &&
            [bar.value, bar.max, document.querySelector('.vandrel-boot-bytes').innerText]; })()"""),
        "a bar of bytes while the files arrive")
    total = sum(os.path.getsize(os.path.join(sites["site"], name))
                for name in ("vandrel.js", "vandrel.wasm", "start.data", "graph.data"))
    checks.expect(seen[1] == total and f"/ {round(total / 1024)} КБ" in seen[2],
                  f"while the files arrive a bar shows the bytes loaded of {total}: {seen}")
    checks.expect(window_works(browser), "and then the window opens")
    checks.expect(wait(lambda: browser.evaluate("!document.querySelector('.vandrel-boot')"),
                       "the bar goes"), "and the bar is gone once every picture is in")


def first_visit(checks, site, browser, sites):
    browser.navigate(site.url)
    checks.expect(window_works(browser), "the window opens")
    service_worker_ready(browser)
    time.sleep(0.5)  # anything still on its way
    checks.expect(site.sent <= FIRST_VISIT_LIMIT,
                  f"the first visit, service worker included, took {site.sent} bytes"
                  f" (at most {FIRST_VISIT_LIMIT}): {site.requests}")

    manifest = browser.evaluate("""fetch(document.querySelector('link[rel=manifest]').href)
        .then(answer => answer.json())""")
    checks.expect(manifest["name"] == "Vandrel" and manifest["display"] == "standalone"
                  and manifest["background_color"] == "#000000",
                  f"the manifest names the app, standalone on black: {json.dumps(manifest)}")
    sizes = browser.evaluate("""Promise.all(%s.map(icon =>
        fetch(new URL(icon.src, document.querySelector('link[rel=manifest]').href))
            .then(answer => answer.blob()).then(createImageBitmap)
            .then(image => [icon.sizes, image.width + 'x' + image.height])))""" %
                             json.dumps(manifest["icons"]))
    checks.expect(sorted(sizes) == [["192x192", "192x192"], ["512x512", "512x512"]],
                  f"its icons are 192 and 512 pixels square: {sizes}")


def offline(checks, site, browser, sites):
    browser.navigate(site.url)
    window_works(browser)
    service_worker_ready(browser)
    # No network at all: the server is gone and the page is offline.
    site.stop()
    browser.send("Network.enable")
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    page = Page(browser, site.url, sites["graph"])
    page.expect_states("reloaded with no network, the window shows every portrait")
    page.hover("Malok")
    page.expect_states("and hovering Malok shows its _2", Malok=2)
    page.click("Peleng")
    page.expect_states("and a click chooses Peleng", Malok=1, Peleng=3)
    checks.failed += page.checks.failed


def other_build(checks, site, browser, sites, older):
    """The same address serving another build, the one that lacks _merc_2.bmp: its files newer
    than the first's, as a new build's are, or older, as when a site is rolled back."""
    browser.navigate(site.url)
    window_works(browser)
    service_worker_ready(browser)
    keys = "caches.open('vandrel').then(c => c.keys()).then(k => k.map(r => r.url))"
    old = browser.evaluate(keys)
    other = tempfile.mkdtemp(prefix="vandrel-site-")
    shutil.copytree(sites["without-merc-2"], other, copy_function=shutil.copy, dirs_exist_ok=True)
    if older:
        for name in os.listdir(other):
            os.utime(os.path.join(other, name), (946684800, 946684800))
    site.folder = other
    # This visit opens the kept build and fetches the other for the next.
    browser.navigate(site.url)
    window_works(browser)
    with open(os.path.join(other, "index.html")) as file:
        pictures = re.search(r'"(graph\.data\?[0-9a-f]+)"', file.read()).group(1)
    wait(lambda: browser.evaluate(keys + f".then(k => k.some(u => u.endsWith('/{pictures}')))"),
         "the service worker fetches the other build")
    site.stop()
    browser.send("Network.enable")
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
    page = Page(browser, site.url, sites["graph"])
    page.hover("Mercenary")
    checks.expect(page.dialog() == ["vandrel", 'Cannot open file "/graph/_merc_2.bmp". '
                                               'No such file or directory.'],
                  f"offline at the next visit it is the other build that opens: {page.dialog()}")
    kept = browser.evaluate(keys)
    packs = ([url for url in old if "/graph.data?" in url], [url for url in kept if "/graph.data?" in url])
    checks.expect(len(packs[1]) == 1 and packs[1] != packs[0],
                  f"and only its pictures are kept: {packs}")
    shutil.rmtree(other)


def new_build(checks, site, browser, sites):
    other_build(checks, site, browser, sites, older=False)


def older_build(checks, site, browser, sites):
    other_build(checks, site, browser, sites, older=True)


def repeat_visit(checks, site, browser, sites):
    browser.navigate(site.url)
    window_works(browser)
    service_worker_ready(browser)
    # A server that takes the page's request and never answers it.
    site.faults["index.html"] = Stalled()
    page = Page(browser, site.url, sites["graph"])
    page.expect_states("a repeat visit opens from the kept files while the server hangs")
    page.hover("Malok")
    page.expect_states("and a hover works", Malok=2)
    checks.failed += page.checks.failed


CHECKS = {"Failures": failures, "SlowLink": slow_link, "FirstVisit": first_visit,
          "Offline": offline, "NewBuild": new_build, "OlderBuild": older_build,
          "RepeatVisit": repeat_visit}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--site-without-merc-2", required=True)
    parser.add_argument("--graph", required=True)
    parser.add_argument("check", choices=CHECKS)
    args = parser.parse_args()
    sites = {"site": args.site, "without-merc-2": args.site_without_merc_2, "graph": args.graph}
    checks = Checks()
    with Site(args.site) as site, Chromium() as browser:
        CHECKS[args.check](checks, site, browser, sites)
    checks.verdict()


if __name__ == "__main__":
    sys.exit(run(main))
