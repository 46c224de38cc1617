# SPDX-License-Identifier: MIT
"""How the page loads, in Chromium or Firefox, from a server that misbehaves:
- BrokenSites: a table of sites with one file broken, damaged or stalled; each ends, within a
  bound, in a notice that names the file and says why, with a Reload button;
- FirstFrameFirst: the window is drawn from the pictures it opens with while the others are
  held back, and takes no input until they are in; the icons and manifest come after;
- Policy: the page runs under its Content-Security-Policy, the same in its header and its
  meta element, with nothing refused, and an inline script is refused."""

import argparse
import gzip
import os
import struct
import sys
import threading
import zlib

from testkit.browser import ENGINES, Replaced, Site, Stalled
from testkit.driver import run
from testkit.page import Page
from testkit.poll import poll
from testkit.report import Checks, Failure

# Seconds a broken site may take to say so: longer than a download may stay silent.
NOTICE_BOUND = 45

# What each kind of notice says, in both languages.
KINDS = {"network": ("Не удалось загрузить файл {}", "The file {} could not be loaded"),
         "stalled": ("файл {} 15 секунд не присылал", "the file {} sent nothing for 15 seconds"),
         "damaged": ("Не удалось прочесть файл {}", "The file {} could not be read"),
         "builds": ("от двух разных сборок", "come from two different builds")}


def site_file(folder, name):
    with open(os.path.join(folder, name), "rb") as file:
        return file.read()


def earlier_pack(pictures, count=None):
    """graph.data as builds before the split wrote it: a count, then records of name, base name,
    size and bytes from the next multiple of four, all gzip-packed."""
    data = struct.pack("<I", len(pictures) if count is None else count)
    for name, picture in pictures:
        data += struct.pack("<B", len(name)) + name.encode() + b"\0" + struct.pack("<I", len(picture))
        data += bytes(-len(data) % 4) + picture
    return gzip.compress(data)


def records(pack):
    """The records of a pack as the build writes it: [name, base, form, header, payload]."""
    count, at, found = struct.unpack_from("<I", pack)[0], 4, []
    for _ in range(count):
        name = pack[at + 1:at + 1 + pack[at]]
        at += 1 + pack[at]
        base = pack[at + 1:at + 1 + pack[at]]
        at += 1 + pack[at]
        form, header, stored = struct.unpack_from("<BHI", pack, at)
        at += 7
        found.append([name, base, form, pack[at:at + header], pack[at + header:at + header + stored]])
        at += header + stored
    return found


def repacked(found, count=None, stored_extra=0):
    data = struct.pack("<I", len(found) if count is None else count)
    for index, (name, base, form, header, payload) in enumerate(found):
        extra = stored_extra if index == 0 else 0
        data += (bytes([len(name)]) + name + bytes([len(base)]) + base +
                 struct.pack("<BHI", form, len(header), len(payload) + extra) + header + payload)
    return data


def bomb(size):
    """gzip of `size` zero bytes, which packs about a thousand to one."""
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)
    chunk = bytes(1 << 20)
    return b"".join(packer.compress(chunk) for _ in range(size >> 20)) + packer.flush()


def foreign_module():
    """A WebAssembly module that compiles but needs a function no build of ours gives it."""
    name = b"vandrel_of_another_build"
    imports = b"\x01" + b"\x03env" + bytes([len(name)]) + name + b"\x00\x00"
    return (b"\0asm\x01\0\0\0" + b"\x01\x04\x01\x60\x00\x00" +
            b"\x02" + bytes([len(imports)]) + imports)


def broken_sites(folder, graph):
    """(what, file, fault, kind of notice) for each broken site."""
    start = records(site_file(folder, "start.data"))
    script = site_file(folder, "vandrel.js")
    wasm = site_file(folder, "vandrel.wasm")
    hover = [(name, site_file(graph, name)) for name in ("malok_2.bmp", "malok_3.bmp")]
    renamed = [record[:] for record in start]
    renamed[0][0] = b"../" + renamed[0][0][3:]
    flipped = [record[:] for record in start]
    flipped[1][4] = bytes([flipped[1][4][0] ^ 1]) + flipped[1][4][1:]
    return [
        ('graph.data with a record named ""', "graph.data",
         Replaced(earlier_pack([("", hover[0][1])])), "damaged"),
        ('graph.data with a record named "a/b.bmp"', "graph.data",
         Replaced(earlier_pack([("a/b.bmp", hover[0][1])])), "damaged"),
        ('graph.data with a record named ".."', "graph.data",
         Replaced(earlier_pack([("..", hover[0][1])])), "damaged"),
        ("graph.data counting one record too many", "graph.data",
         Replaced(earlier_pack(hover, count=3)), "damaged"),
        ('start.data with a record named "../..."', "start.data", Replaced(repacked(renamed)),
         "damaged"),
        ("start.data counting one record too many", "start.data",
         Replaced(repacked(start, count=len(start) + 1)), "damaged"),
        ("start.data with a record one byte longer than it is", "start.data",
         Replaced(repacked(start, stored_extra=1)), "damaged"),
        ("start.data with one bit of a picture flipped", "start.data", Replaced(repacked(flipped)),
         "damaged"),
        ("vandrel.js cut off halfway", "vandrel.js", Replaced(script[:len(script) // 2]), "damaged"),
        ("vandrel.js that throws", "vandrel.js",
         Replaced(b"throw new Error('broken build');\n" + script), "damaged"),
        ("vandrel.wasm of another build beside this vandrel.js", "vandrel.wasm",
         Replaced(gzip.compress(foreign_module())), "builds"),
        ("graph.data a gzip bomb of 1 GiB", "graph.data", Replaced(bomb(1 << 30)), "damaged"),
        ("vandrel.wasm unpacking far past its size", "vandrel.wasm",
         Replaced(gzip.compress(bytes(40 << 20))[:len(wasm)]), "damaged"),
        ("graph.data stalling after 1000 bytes", "graph.data", Stalled(after=1000), "stalled"),
        ("vandrel.wasm stalling after its headers", "vandrel.wasm", Stalled(after=0), "stalled"),
        ("vandrel.js stalling before its headers", "vandrel.js", Stalled(), "stalled"),
    ]


def notice(browser):
    """The notice the page shows and whether it offers to reload, once it shows one."""
    return poll(lambda: browser.evaluate(
        """(() => { const n = document.querySelector('.vandrel-notice');
            return n && [n.getAttribute('role'), n.innerText, !!n.querySelector('button')]; })()"""),
        NOTICE_BOUND, "the page shows a notice")


def check_broken_sites(checks, browser, args):
    for what, name, fault, kind in broken_sites(args.site, args.graph):
        with Site(args.site) as site:
            site.faults[name] = fault
            browser.navigate(site.url, wait=False)
            try:
                role, text, reload = notice(browser)
            except Failure as failure:
                checks.expect(False, f"{what}: {failure}")
                continue
            russian, english = (phrase.format(name) for phrase in KINDS[kind])
            checks.expect(role == "alert" and russian in text and english in text and reload,
                          f"{what}: the page says so, with Reload: {text!r}")


def first_frame_first(checks, browser, args):
    held = threading.Event()
    with Site(args.site) as site:
        site.faults["graph.data"] = Stalled(until=held)
        page = Page(browser, site.url, args.graph, every_picture=False)
        page.expect_states("with the hover pictures held back the window shows every portrait")
        waiting = browser.evaluate("""(() => {
            const bar = document.querySelector('.vandrel-boot progress');
            return [bar && !bar.hidden, document.querySelector('.vandrel-boot').innerText,
                    getComputedStyle(document.querySelector('canvas.vandrel-form')).cursor]; })()""")
        checks.expect(waiting[0] and "once every picture is in" in waiting[1] and
                      "когда придут все картинки" in waiting[1] and waiting[2] == "progress",
                      f"the bar says the window waits for every picture, a busy pointer: {waiting}")
        page.hover("Malok")
        page.click("Peleng")
        page.expect_states("a hover and a click do nothing meanwhile")
        checks.expect(page.dialog() is None and all(text.endswith(": ") for text in page.attitudes()),
                      f"no error box and nothing chosen: {page.dialog()} {page.attitudes()}")
        # The browser looks for /favicon.ico itself while the page names no icon; the site
        # answers that with its smallest icon, so only the page's own asking counts here.
        asked = [path for path, _ in site.requests if path != "/favicon.ico"]
        checks.expect(not any(icon in path for path in asked
                              for icon in (".ico", ".png", ".webmanifest", "sw.js")),
                      f"no icon, manifest or worker is asked for before the pictures: {asked}")
        held.set()
        poll(lambda: browser.evaluate("!document.querySelector('.vandrel-boot')"), NOTICE_BOUND,
             "the bar goes once the pictures are in")
        page.hover("Malok")
        page.expect_states("then a hover over Malok shows its _2", Malok=2)
        poll(lambda: any(".ico" in path for path, _ in site.requests), NOTICE_BOUND,
             "the icon is asked for after the first frame")
    checks.failed += page.checks.failed


RECORD_VIOLATIONS = """window.refused = [];
document.addEventListener('securitypolicyviolation',
    event => refused.push(event.effectiveDirective + ' ' + event.blockedURI));"""


def policy(checks, browser, args):
    browser.on_new_document(RECORD_VIOLATIONS)
    with Site(args.site_without_merc_2) as site:
        page = Page(browser, site.url, args.graph)
        page.hover("Mercenary")
        page.expect(page.dialog() is not None, "a hover over Mercenary opens the error box")
        if browser.name == "chromium":  # Firefox's headless window takes no key
            browser.press_enter()
        header, meta = browser.evaluate("""fetch(location.href, {cache: 'no-store'}).then(answer =>
            [answer.headers.get('content-security-policy'),
             (document.querySelector('meta[http-equiv=Content-Security-Policy]') || {}).content])""")
        checks.expect(header == meta and "default-src 'none'" in meta and
                      "script-src 'self' 'wasm-unsafe-eval';" in meta and
                      "'unsafe-inline'" not in meta and "'unsafe-eval'" not in meta,
                      f"the header and the meta element give one strict policy: {header!r} {meta!r}")
        refused = browser.evaluate("refused")
        checks.expect(refused == [], f"the page, its error box included, needs nothing it refuses: {refused}")
        ran = browser.evaluate("""new Promise(done => {
            const element = document.createElement('script');
            element.textContent = 'window.inlineRan = true';
            document.head.appendChild(element);
            setTimeout(() => done([!!window.inlineRan, refused]), 100); })""")
        checks.expect(not ran[0] and any(entry.startswith("script-src") for entry in ran[1]),
                      f"an inline script is refused and reported: {ran}")
    checks.failed += page.checks.failed


CHECKS = {"BrokenSites": check_broken_sites, "FirstFrameFirst": first_frame_first,
          "Policy": policy}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--site-without-merc-2", required=True)
    parser.add_argument("--graph", required=True)
    parser.add_argument("--engine", choices=ENGINES, default="chromium")
    parser.add_argument("check", choices=CHECKS)
    args = parser.parse_args()
    checks = Checks()
    with ENGINES[args.engine]() as browser:
        CHECKS[args.check](checks, browser, args)
    checks.verdict()


if __name__ == "__main__":
    sys.exit(run(main))
