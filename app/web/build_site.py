# SPDX-License-Identifier: MIT
"""Writes the static site of the web build into one folder.

The program's script and WebAssembly and the pictures travel gzip-packed, and
the page opens them itself, so the site stays small from a server that
compresses nothing. Every file the page refers to is asked for as
name?<hash of its content>, so a browser's cache and the service worker never
mix two builds. The same inputs always give the same bytes."""

import argparse
import gzip
import hashlib
import json
import os
import re
import struct
import zlib


def packed(data):
    return gzip.compress(data, compresslevel=9, mtime=0)


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:16]


def pack_pictures(paths):
    """Every picture as a record: name, the name of the picture it is stored against (or none),
    size, then its bytes from the next multiple of four. A hover or chosen state is stored as its
    byte-wise difference from the normal state, mostly zeros or one small step, which gzip packs
    far better than the picture; aligned, the page adds it back four bytes at a time."""
    pictures = {os.path.basename(path): open(path, "rb").read() for path in paths}
    packed_records = struct.pack("<I", len(pictures))
    for name in sorted(pictures):
        data = pictures[name]
        base = re.sub(r"_[23]\.bmp$", "_1.bmp", name)
        if base == name or len(pictures.get(base, b"")) != len(data):
            base = ""
        else:
            data = bytes((a - b) & 0xFF for a, b in zip(data, pictures[base]))
        packed_records += (struct.pack("<B", len(name)) + name.encode() +
                           struct.pack("<B", len(base)) + base.encode() +
                           struct.pack("<I", len(data)))
        packed_records += bytes(-len(packed_records) % 4) + data
    return packed(packed_records)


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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--page-folder", required=True, help="index.html, boot.js, sw.js, manifest")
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
    site["vandrel.js"] = packed(open(args.script, "rb").read())
    site["vandrel.wasm"] = packed(open(args.wasm, "rb").read())
    site["graph.data"] = pack_pictures(args.pictures)

    def versioned(name):
        return f"{name}?{content_hash(site[name])}"

    def refer(text):
        """The text with each "name" of a file already on the site as "name?hash"."""
        for name in sorted(site):
            text = text.replace(f'"{name}"', f'"{versioned(name)}"')
        return text

    site["page.js"] = source("page.js")
    site["manifest.webmanifest"] = refer(source("manifest.webmanifest").decode()).encode()
    loads = {name: {"url": versioned(name), "size": len(site[name])}
             for name in ("vandrel.js", "vandrel.wasm", "graph.data")}
    page = refer(source("index.html").decode())
    page = page.replace("@VANDREL_LOADS@", json.dumps(loads, sort_keys=True))
    with open(args.table, encoding="utf-8") as table:
        page = page.replace("@VANDREL_TABLE@", table.read())
    # The start-up script within the page: it starts the fetches with no round trip of its own.
    boot = source("boot.js").decode()
    assert "</script" not in boot.lower()
    page = page.replace("@VANDREL_BOOT@", boot)
    site["index.html"] = page.encode()
    kept = sorted(versioned(name) if name != "index.html" else name for name in site)
    worker = source("sw.js").decode().replace("@VANDREL_FILES@", json.dumps(kept, indent=2))
    site["sw.js"] = worker.encode()

    os.makedirs(args.out, exist_ok=True)
    for name, data in site.items():
        with open(os.path.join(args.out, name), "wb") as file:
            file.write(data)


if __name__ == "__main__":
    main()
