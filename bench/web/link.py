# SPDX-License-Identifier: MIT
"""A folder served on loopback through one emulated network link: every
connection waits a round trip before its first answer (the handshake), every
answer waits a round trip before its first byte, and all bytes of all
connections share the link's rate. The page's own request goes through the
link as every other does, which the browser's own throttling would leave out.
Text goes out gzip-compressed to a browser that takes it, as a server that
can compress sends it; everything may be kept in the HTTP cache for a day,
but the service worker's script, which a browser asks for afresh anyway."""

import gzip
import http.server
import mimetypes
import os
import threading
import time
import urllib.parse

CHUNK = 1460  # one TCP segment of an Ethernet frame
COMPRESSED_TYPES = ("text/", "application/javascript", "application/json",
                    "application/manifest+json", "image/svg+xml")


class Link:
    """`folder` at http://127.0.0.1:<port>/ for as long as the `with` lasts, through a link of
    `rate` bits a second and `rtt` seconds of round trip; no rate is no link at all. It keeps
    (monotonic time, bytes) of every piece it sends."""

    def __init__(self, folder, rate=None, rtt=0.0):
        self.folder, self.rate, self.rtt = folder, rate, rtt
        self.sent = []
        self.lock = threading.Lock()
        self.free_at = 0.0
        self.compressed = {}
        link = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def setup(self):
                super().setup()
                time.sleep(link.rtt)

            def do_GET(self):
                time.sleep(link.rtt)
                name = urllib.parse.urlsplit(self.path).path.lstrip("/") or "index.html"
                path = os.path.join(link.folder, *name.split("/"))
                if ".." in name.split("/") or not os.path.isfile(path):
                    self.answer(404, b"", "text/plain", {})
                    return
                kind = mimetypes.guess_type(path)[0] or "application/octet-stream"
                if name.endswith(".webmanifest"):
                    kind = "application/manifest+json"
                with open(path, "rb") as file:
                    body = file.read()
                headers = {"Cache-Control": "no-cache" if name == "sw.js" else "max-age=86400"}
                if (kind.startswith(COMPRESSED_TYPES) and body[:2] != b"\x1f\x8b"
                        and "gzip" in self.headers.get("Accept-Encoding", "")):
                    body = link.gzipped(path, body)
                    headers["Content-Encoding"] = "gzip"
                    headers["Vary"] = "Accept-Encoding"
                self.answer(200, body, kind, headers)

            def answer(self, status, body, kind, headers):
                self.send_response_only(status)
                self.send_header("Content-Type", kind)
                self.send_header("Content-Length", str(len(body)))
                for header, value in headers.items():
                    self.send_header(header, value)
                self.end_headers()  # into the buffer, which goes out with the body
                link.send(self.wfile, b"".join(self._headers_buffer) + body)
                self._headers_buffer = []

            def end_headers(self):
                self._headers_buffer.append(b"\r\n")

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.server.daemon_threads = True
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def gzipped(self, path, body):
        with self.lock:
            if path not in self.compressed:
                self.compressed[path] = gzip.compress(body, compresslevel=9, mtime=0)
            return self.compressed[path]

    def send(self, output, data):
        """Writes data in segments, each when the shared link has carried the ones before it."""
        for at in range(0, len(data), CHUNK):
            piece = data[at:at + CHUNK]
            if self.rate:
                with self.lock:
                    start = max(time.monotonic(), self.free_at)
                    self.free_at = start + len(piece) * 8 / self.rate
                    due = self.free_at
                time.sleep(max(0.0, due - time.monotonic()))
            output.write(piece)
            output.flush()
            with self.lock:
                self.sent.append((time.monotonic(), len(piece)))

    def bytes_by(self, moment):
        """Bytes sent up to the monotonic `moment`."""
        with self.lock:
            return sum(size for when, size in self.sent if when <= moment)

    def idle_since(self):
        with self.lock:
            return self.sent[-1][0] if self.sent else 0.0

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()
