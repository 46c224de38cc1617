# SPDX-License-Identifier: MIT
"""A static site served on loopback and Debian's Chromium, headless, driven
over the DevTools protocol. Both are started here and stopped by the caller's
`with`: the server is a thread of this process, the browser a child process
stopped by its pid. Ports are chosen free by the system."""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

from testkit.driver import die_with_parent
from testkit.poll import poll
from testkit.report import Failure

CHROMIUM = "/usr/bin/chromium"
STARTUP = 30  # seconds the browser may take to come up


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The folder served at http://127.0.0.1:<port>/ for as long as the `with` lasts."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()


class Browser:
    """One headless Chromium with a fresh profile, and a DevTools session on its page,
    on a screen of `viewport` CSS pixels and `scale` device pixels to each, with a touch
    screen when asked."""

    def __init__(self, scale=1, viewport=(720, 600), touch=False):
        self.scale, self.size, self.touchscreen = scale, viewport, touch
        self.profile = tempfile.mkdtemp(prefix="vandrel-chromium-")
        arguments = [CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--no-default-browser-check", "--mute-audio",
                     f"--user-data-dir={self.profile}", "--remote-debugging-address=127.0.0.1",
                     "--remote-debugging-port=0", "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.arguments = arguments
        self.process = None
        self.socket = None
        self.next_id = 0
        self.events = []

    def __enter__(self):
        try:
            self.process = subprocess.Popen(self.arguments, stdin=subprocess.DEVNULL,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                            preexec_fn=die_with_parent)
            self.socket = websocket.create_connection(self._page_socket(), timeout=30,
                                                      suppress_origin=True)
            self.send("Page.enable")
            self.send("Runtime.enable")
            # A screen of a known size and density, whatever the host's.
            self.viewport(*self.size)
            if self.touchscreen:
                self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.socket is not None:
            self.socket.close()
        if self.process is not None:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            self.process.stderr.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _page_socket(self):
        # Chromium writes the port it took into the profile once it listens.
        port_file = os.path.join(self.profile, "DevToolsActivePort")

        def port():
            if self.process.poll() is not None:
                raise Failure("chromium ended: " + self.process.stderr.read().decode()[-2000:])
            return os.path.exists(port_file) and os.path.getsize(port_file) > 0

        poll(port, STARTUP, "chromium opened a DevTools port")
        with open(port_file) as file:
            listening = int(file.readline())

        def pages():
            with urllib.request.urlopen(f"http://127.0.0.1:{listening}/json/list") as answer:
                return [target for target in json.load(answer) if target["type"] == "page"]

        return poll(pages, STARTUP, "chromium shows a page")[0]["webSocketDebuggerUrl"]

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})
            self.events.append(message)

    def wait_event(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(index)
            if time.monotonic() > deadline:
                raise TimeoutError(method)
            self.socket.settimeout(max(0.01, deadline - time.monotonic()))
            self.events.append(json.loads(self.socket.recv()))

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page; promises are awaited."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        self.events.clear()
        self.send("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired")

    def viewport(self, width, height, scale=None):
        """Resizes the screen; a phone's is as tall as wide when turned."""
        self.scale = self.scale if scale is None else scale
        orientation = ({"type": "portraitPrimary", "angle": 0} if height >= width
                       else {"type": "landscapePrimary", "angle": 90})
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=self.scale, mobile=self.touchscreen,
                  screenOrientation=orientation)

    def touch(self, kind, x, y):
        """One finger: kind is "start", "move" or "end"."""
        points = [] if kind == "end" else [{"x": x, "y": y, "id": 0}]
        self.send("Input.dispatchTouchEvent", type="touch" + kind.capitalize(), touchPoints=points)

    def mouse(self, kind, x, y, button="none", buttons=0):
        self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button, buttons=buttons,
                  clickCount=1 if kind != "mouseMoved" else 0)

    def screenshot_png(self, clip=None):
        params = {"format": "png"}
        if clip is not None:
            params["clip"] = {**clip, "scale": 1}
        return base64.b64decode(self.send("Page.captureScreenshot", **params)["data"])
