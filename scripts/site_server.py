# SPDX-License-Identifier: MIT
"""Serves a built site folder on loopback, as scripts/web and the tests do.

Beside what any static server does it sends the page's own
Content-Security-Policy as a header, compresses text for a browser that takes
gzip, tags each answer with its content's hash so that a conditional request
is judged by content and never by a file's time (a site rolled back to an
older build is older on disk), and lets a browser keep a name that holds a
hash (name?hash) for good.

    python3 scripts/site_server.py PORT [FOLDER]

With no folder it only checks that the port is free, so that a taken port is
told before a build."""

import errno
import gzip
import hashlib
import html.parser
import http.server
import os
import sys
import threading
import urllib.parse

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
         ".png": "image/png", ".ico": "image/x-icon", ".webp": "image/webp",
         ".data": "application/octet-stream", ".css": "text/css; charset=utf-8"}
COMPRESSED = (".html", ".js", ".webmanifest", ".css")


class _PolicyReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.policy = None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        if tag == "meta" and (attributes.get("http-equiv") or "").lower() == \
                "content-security-policy":
            self.policy = attributes.get("content")


def page_policy(folder):
    """The Content-Security-Policy the folder's index.html declares, or None."""
    try:
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as file:
            reader = _PolicyReader()
            reader.feed(file.read())
            return reader.policy
    except OSError:
        return None


class SiteHandler(http.server.BaseHTTPRequestHandler):
    """GET and HEAD of the files of `server.folder`; nothing is listed and nothing above the
    folder is reached. `read` and `send_body` are where a test's server shapes what it sends."""

    protocol_version = "HTTP/1.1"
    # The headers and the body go out in two writes, which must not wait on each other's
    # acknowledgement.
    disable_nagle_algorithm = True

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def file_path(self):
        """The file a request names, or None for one outside the folder."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        folder = os.path.realpath(self.server.folder)
        found = os.path.realpath(os.path.join(folder, path.lstrip("/")))
        return found if found.startswith(folder + os.sep) and os.path.isfile(found) else None

    def answer(self, body):
        if self.server.stopped.is_set():
            self.close_connection = True
            return
        path = self.file_path()
        if path is None:
            self.send_error(404)
            return
        data = self.read(path)
        extension = os.path.splitext(path)[1]
        encoding = None
        if extension in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", ""):
            data, encoding = self.server.packed(data), "gzip"
        tag = '"' + hashlib.sha256(data).hexdigest()[:20] + '"'
        # A name with its content's hash never changes; the page's own name always may.
        hashed = bool(urllib.parse.urlsplit(self.path).query) and \
            os.path.basename(path) != "index.html"
        unchanged = tag in (self.headers.get("If-None-Match") or "")
        self.send_response(304 if unchanged else 200)
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if hashed
                         else "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        # The page's policy is for the page and its worker; what else the folder holds has none.
        policy = page_policy(self.server.folder) if os.path.basename(path) in (
            "index.html", "sw.js") else None
        if policy:
            self.send_header("Content-Security-Policy", policy)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if unchanged:
            self.end_headers()
            return
        self.send_header("Content-Length", str(len(data)))
        self.send_body(data if body else b"")

    def read(self, path):
        with open(path, "rb") as file:
            return file.read()

    def send_body(self, data):
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        if not self.server.quiet:
            super().log_message(*args)


class SiteServer(http.server.ThreadingHTTPServer):
    """`folder` served at `url` (port 0 takes a free one), on a thread of its own between
    start() and stop(); `folder` may be changed while it serves."""

    daemon_threads = True

    def __init__(self, folder, port=0, handler=SiteHandler, quiet=True):
        super().__init__(("127.0.0.1", port), handler)
        self.folder, self.quiet = folder, quiet
        self.stopped = threading.Event()
        self.packed_bodies, self.packed_lock = {}, threading.Lock()
        self.url = f"http://127.0.0.1:{self.server_address[1]}/"
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)

    def packed(self, data):
        """gzip of the bytes, packed once for every answer that sends them."""
        key = hashlib.sha256(data).digest()
        with self.packed_lock:
            if key not in self.packed_bodies:
                self.packed_bodies[key] = gzip.compress(data, compresslevel=9, mtime=0)
            return self.packed_bodies[key]

    def handle_error(self, request, client_address):
        # A browser that gave up on an answer is no fault of the server's.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)

    def start(self):
        self.thread.start()
        return self

    def stop(self):
        """From here on nothing answers at the address, on an open connection either."""
        self.stopped.set()
        if self.thread.is_alive():
            self.shutdown()
        self.server_close()


def main():
    port = int(sys.argv[1])
    folder = sys.argv[2] if len(sys.argv) > 2 else None
    try:
        server = SiteServer(folder, port, quiet=False)
    except OSError as error:
        taken = f"is taken; try another, say: scripts/web {port % 65535 + 1}"
        sys.exit(f"scripts/web: port {port} " + (taken if error.errno == errno.EADDRINUSE
                                                 else f"cannot be used: {error.strerror}"))
    if folder is None:
        server.server_close()
        return
    print(f"Vandrel is at {server.url} (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
