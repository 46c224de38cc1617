# SPDX-License-Identifier: MIT
"""The site's own server (scripts/site_server.py) on loopback behind one
emulated network link: every connection waits a round trip before its first
answer (the handshake), every answer waits a round trip before its first
byte, and all bytes of all connections share the link's rate. The page's own
request goes through the link as every other does, which the browser's own
throttling would leave out."""

import threading
import time

from site_server import SiteHandler, SiteServer

CHUNK = 1460  # one TCP segment of an Ethernet frame


class _LinkHandler(SiteHandler):
    def setup(self):
        super().setup()
        time.sleep(self.server.rtt)

    def answer(self, body):
        time.sleep(self.server.rtt)
        super().answer(body)

    def end_headers(self):
        self._headers_buffer.append(b"\r\n")
        headers, self._headers_buffer = b"".join(self._headers_buffer), []
        self.server.carry(self.wfile, headers)

    def send_body(self, data):
        self.end_headers()
        self.server.carry(self.wfile, data)


class Link(SiteServer):
    """`folder` at `url` for as long as the `with` lasts, through a link of `rate` bits a
    second and `rtt` seconds of round trip; no rate is no link at all. It keeps (monotonic
    time, bytes) of every piece it sends."""

    def __init__(self, folder, rate=None, rtt=0.0):
        super().__init__(folder, handler=_LinkHandler)
        self.rate, self.rtt = rate, rtt
        self.sent = []
        self.lock = threading.Lock()
        self.free_at = 0.0

    def carry(self, output, data):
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
        return self.start()

    def __exit__(self, *exc):
        self.stop()
