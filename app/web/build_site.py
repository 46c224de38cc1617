# SPDX-License-Identifier: MIT
"""Writes the static site of the web build into one folder.

The pictures travel in two packs: start.data holds those the window shows when
it opens (the background and each portrait's first state), graph.data the
hover and chosen states, which follow. A picture goes as its file's header and
its pixels as lossless WebP, which the browser decodes and the page turns back
into the very same file; a hover or chosen state goes as its byte-wise
difference from the first state. The WebAssembly travels gzip-packed, opened
by the page itself, so the site stays small from a server that compresses
nothing.

The page lists every file and every picture with its sizes and checksums, so
that it can refuse whatever else a server or a cache hands it. Every file the
page refers to is asked for as name?<hash of its content>, so a browser's
cache and the service worker never mix two builds. The same inputs always
give the same bytes."""

import argparse
import base64
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import struct
import subprocess
import tempfile
import zlib

START_PACK, LATER_PACK = "start.data", "graph.data"
FORM_GZIP, FORM_WEBP = 0, 1
# Names the page may create in the program's file system.
PICTURE_NAME = re.compile(r"[A-Za-z0-9_][A-Za-z0-9_.-]{0,62}\.bmp")


def packed(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:16]


def later_state(name):
    """Whether the picture is a hover or chosen state, which the window shows only later."""
    return re.search(r"_[23]\.bmp$", name) is not None


def plain_layout(data):
    """(width, height, header length) of an uncompressed 24-bit bottom-up BMP whose rows are
    padded with zeros, which the page can rebuild from pixels alone; None for any other."""
    if len(data) < 54 or data[:2] != b"BM":
        return None
    offset, header = struct.unpack_from("<II", data, 10)
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if header < 40 or offset < 14 + header or bits != 24 or compression != 0 or planes != 1:
        return None
    if not (0 < width <= 4096 and 0 < height <= 4096):
        return None
    stride = (width * 3 + 3) & ~3
    if len(data) != offset + stride * height:
        return None
    padding = stride - width * 3
    if padding and any(data[offset + row * stride + width * 3:offset + (row + 1) * stride] !=
                       bytes(padding) for row in range(height)):
        return None
    return width, height, offset


def portable_pixmap(pixels, width, height, offset):
    """The pixel rows of a BMP, or of a difference laid out as one, as a binary PPM, top row first."""
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        row = bytearray(pixels[start:start + width * 3])
        row[0::3], row[2::3] = row[2::3], row[0::3]
        rows.append(bytes(row))
    return b"P6\n%d %d\n255\n" % (width, height) + b"".join(rows)


def webp(ppm, scratch, name):
    source, target = os.path.join(scratch, name + ".ppm"), os.path.join(scratch, name + ".webp")
    with open(source, "wb") as file:
        file.write(ppm)
    subprocess.run(["cwebp", "-quiet", "-lossless", "-z", "9", "-metadata", "none", source,
                    "-o", target], check=True)
    with open(target, "rb") as file:
        return file.read()


def picture_records(pictures):
    """Each picture as (name, base, form, header, payload): its base the first state it is stored
    against, or none; a plain BMP as its header and WebP pixels, any other as gzip of its bytes."""
    plans = []
    for name in sorted(pictures, key=lambda name: (later_state(name), name)):
        if not PICTURE_NAME.fullmatch(name):
            raise SystemExit(f"build_site.py: {name!r} is not a name the page can keep")
        data = pictures[name]
        layout = plain_layout(data)
        base = re.sub(r"_[23]\.bmp$", "_1.bmp", name) if later_state(name) else ""
        if not layout or base not in pictures or plain_layout(pictures[base]) != layout \
                or pictures[base][:layout[2]] != data[:layout[2]]:
            base = ""
        plans.append((name, base, layout))
    with tempfile.TemporaryDirectory() as scratch, concurrent.futures.ThreadPoolExecutor(4) as pool:
        def record(plan):
            name, base, layout = plan
            data = pictures[name]
            if not layout:
                return name, "", FORM_GZIP, b"", packed(data)
            width, height, offset = layout
            pixels = data
            if base:
                pixels = data[:offset] + bytes((a - b) & 0xFF for a, b in
                                               zip(data[offset:], pictures[base][offset:]))
            payload = webp(portable_pixmap(pixels, width, height, offset), scratch, name)
            return name, base, FORM_WEBP, b"" if base else data[:offset], payload
        return list(pool.map(record, plans))


def pack(records):
    """Records of name, base name, form, header length, payload length, header and payload; the
    page checks each against the list of pictures the build wrote into it."""
    data = struct.pack("<I", len(records))
    for name, base, form, header, payload in records:
        data += (struct.pack("<B", len(name)) + name.encode() + struct.pack("<B", len(base)) +
                 base.encode() + struct.pack("<BHI", form, len(header), len(payload)) +
                 header + payload)
    return data


def without_comments(script):
    """A script of ours without the lines that hold only a comment, but for its licence line:
    every visitor fetches it, from a server that may compress nothing."""
    lines = script.decode().splitlines(keepends=True)
    return (lines[0] + "".join(line for line in lines[1:]
                               if not line.lstrip().startswith("//"))).encode()


def recompressed_png(data):
    """A PNG of stored deflate blocks, as artgen writes it, with its pixel data deflated."""
    chunks, at = [], 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    pixels = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    kept = [(b"IHDR", dict(chunks)[b"IHDR"]), (b"IDAT", zlib.compress(pixels, 9)), (b"IEND", b"")]
    return data[:8] + b"".join(struct.pack(">I", len(body)) + kind + body +
                               struct.pack(">I", zlib.crc32(kind + body)) for kind, body in kept)


def root_icon(png):
    """A one-picture .ico around the smallest icon: what a browser asks for at /favicon.ico
    when the page names no icon yet, small enough not to hold up the first frame."""
    width, height = struct.unpack(">II", png[16:24])
    return struct.pack("<HHHBBBBHHII", 0, 1, 1, width % 256, height % 256, 0, 0, 1, 32,
                       len(png), 22) + png


def style_hashes(page):
    """The CSP sources that allow the page's own style elements, and nothing else inline."""
    if re.search(r"<script(?![^>]*\bsrc=)(?![^>]*type=\"?application/json)", page) or \
            re.search(r"\s(style|on[a-z]+)=", page):
        raise SystemExit("build_site.py: index.html may hold no script, style attribute or "
                         "event handler within; give each a file of its own")
    return " ".join("'sha256-" + base64.b64encode(hashlib.sha256(body.encode()).digest()).decode()
                    + "'" for body in re.findall(r"<style[^>]*>(.*?)</style>", page, re.S))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--page-folder", required=True,
                        help="index.html, boot.js, sw.js, the manifest and what the page refers to")
    parser.add_argument("--script", required=True)
    parser.add_argument("--wasm", required=True)
    parser.add_argument("--icons", nargs="+", required=True)
    parser.add_argument("--pictures", nargs="*", default=[])
    parser.add_argument("--table", required=True, help="the attitude table, as HTML")
    args = parser.parse_args()

    def source(name):
        with open(os.path.join(args.page_folder, name), "rb") as file:
            return file.read()

    site = {}  # name on the site -> bytes, each referred to as name?hash
    for path in args.icons:
        data = open(path, "rb").read()
        site[os.path.basename(path)] = recompressed_png(data) if path.endswith(".png") else data
    site["favicon.ico"] = root_icon(site.pop("vandrel-16.png"))
    with open(args.script, "rb") as file:
        site["vandrel.js"] = file.read()
    with open(args.wasm, "rb") as file:
        wasm = file.read()
    site["vandrel.wasm"] = packed(wasm)
    pictures = {}
    for path in args.pictures:
        with open(path, "rb") as file:
            pictures[os.path.basename(path)] = file.read()
    records = picture_records(pictures)
    packs = {START_PACK: [r for r in records if not later_state(r[0])],
             LATER_PACK: [r for r in records if later_state(r[0])]}
    for name, held in packs.items():
        site[name] = pack(held)
    site["boot.js"] = without_comments(source("boot.js"))

    def versioned(name):
        return f"{name}?{content_hash(site[name])}"

    def refer(text):
        """The text with each "name" of a file already on the site as "name?hash"."""
        for name in sorted(site):
            text = text.replace(f'"{name}"', f'"{versioned(name)}"')
        return text

    site["manifest.webmanifest"] = refer(source("manifest.webmanifest").decode()).encode()
    site["sw.js"] = without_comments(source("sw.js"))
    page = source("index.html").decode()
    with open(args.table, encoding="utf-8") as table:
        page = page.replace("@VANDREL_TABLE@", table.read())
    # Any other file of the page folder that the page refers to goes on the site beside it.
    for name in sorted(set(re.findall(r'(?:src|href)="([A-Za-z0-9_.-]+)"', page))):
        if name not in site and os.path.isfile(os.path.join(args.page_folder, name)):
            site[name] = source(name)

    files = {name: {"url": versioned(name), "size": len(site[name])}
             for name in ("vandrel.js", "vandrel.wasm", START_PACK, LATER_PACK)}
    files["vandrel.wasm"]["unpacked"] = len(wasm)
    listed = []
    for name, base, form, header, payload in records:
        listed.append({"name": name, "pack": START_PACK if not later_state(name) else LATER_PACK,
                       "base": base, "form": form, "header": len(header), "stored": len(payload),
                       "storedCrc": zlib.crc32(payload), "size": len(pictures[name]),
                       "crc": zlib.crc32(pictures[name])})
    later = [["icon", versioned("vandrel.ico"), "16x16 32x32 48x48", ""],
             ["icon", versioned("vandrel-32.png"), "32x32", "image/png"],
             ["manifest", versioned("manifest.webmanifest"), "", ""]]
    kept = sorted(versioned(name) for name in site if name != "sw.js")
    page = refer(page)
    styles = style_hashes(page)
    build = content_hash((page + " ".join(kept)).encode())
    loads = {"build": build, "worker": versioned("sw.js"), "files": files, "pictures": listed,
             "later": later, "kept": kept}
    # Nothing in the list can end the element that holds it.
    loads_text = json.dumps(loads, sort_keys=True).replace("<", "\\u003c")
    page = page.replace("@VANDREL_LOADS@", loads_text)
    policy = ("default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; "
              f"style-src {styles}; img-src 'self'; connect-src 'self'; "
              "manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'")
    page = page.replace("@VANDREL_POLICY@", policy)
    site["index.html"] = page.encode()

    os.makedirs(args.out, exist_ok=True)
    for name, data in site.items():
        with open(os.path.join(args.out, name), "wb") as file:
            file.write(data)


if __name__ == "__main__":
    main()
