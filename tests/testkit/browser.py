# SPDX-License-Identifier: MIT
"""A static site served on loopback, and Debian's Chromium or Firefox ESR,
headless, behind one driver: Chromium over the DevTools protocol, Firefox over
WebDriver BiDi. Scenarios use only the methods of `Driver`, so each is written
once for both. The server is the site's own (scripts/site_server.py) on a
thread of this process, the browser a child process stopped by its pid; ports
are chosen free by the system."""

import base64
import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse
import urllib.request

import websocket
from site_server import SiteHandler, SiteServer

from testkit.driver import die_with_parent
from testkit.poll import poll
from testkit.report import Failure

STARTUP = 30  # seconds a browser may take to come up


class Replaced:
    """A file's bytes in place of the folder's."""

    def __init__(self, data):
        self.data = data


class Stalled:
    """A file whose answer stops after its headers and `after` bytes of its body, or with
    `after` None before its headers, until the server stops; or, with `until`, until that event
    is set, when it goes on as the folder has it."""

    def __init__(self, after=None, until=None):
        self.after, self.until = after, until


class _TestHandler(SiteHandler):
    def fault(self):
        name = os.path.basename(urllib.parse.urlsplit(self.path).path) or "index.html"
        return self.server.faults.get(name)

    def _hang(self, fault):
        (fault.until or self.server.stopped).wait()
        return fault.until is not None and not self.server.stopped.is_set()

    def answer(self, body):
        fault = self.fault()
        if isinstance(fault, Stalled) and fault.after is None and not self._hang(fault):
            self.close_connection = True
            return
        super().answer(body)

    def read(self, path):
        fault = self.fault()
        return fault.data if isinstance(fault, Replaced) else super().read(path)

    def send_body(self, data):
        with self.server.lock:
            self.server.sent += len(data)
            self.server.requests.append((self.path, len(data)))
        fault = self.fault()
        if isinstance(fault, Stalled) and fault.after is not None:
            self.end_headers()
            self.wfile.write(data[:fault.after])
            self.wfile.flush()
            if not self._hang(fault):
                self.close_connection = True
                return
            data = data[fault.after:]
            self.wfile.write(data)
            return
        super().send_body(data)


class Site(SiteServer):
    """A folder served at http://127.0.0.1:<port>/ by the site's own server for as long as the
    `with` lasts. It counts the bytes of every body it sends, can be pointed at another folder
    at the same address, and answers for a file as `faults` (name -> Replaced or Stalled) says."""

    def __init__(self, folder):
        super().__init__(folder, handler=_TestHandler)
        self.sent = 0
        self.requests = []  # (path, bytes sent)
        self.faults = {}
        self.lock = threading.Lock()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()


class Driver:
    """What a scenario may ask of a browser, on a screen of `viewport` CSS pixels and `scale`
    device pixels to each, with a touch screen when asked. Positions are CSS pixels from the
    viewport's top-left; a pointer is the mouse (left button) or one finger."""

    def navigate(self, url, wait=True):
        """Loads url and returns once its load event has fired, or at once without `wait`."""
        raise NotImplementedError

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, as JSON; promises are awaited."""
        raise NotImplementedError

    def on_new_document(self, source):
        """Runs the statements `source` in every document from here on, before its own scripts."""
        raise NotImplementedError

    def viewport(self, width, height, scale=None):
        """Resizes the screen, keeping its density unless given; a phone's turns with it."""
        raise NotImplementedError

    def pointer(self, steps, touch=False):
        """Performs steps of ("move", x, y), ("down", x, y) and ("up", x, y) in order."""
        raise NotImplementedError

    def press_enter(self):
        raise NotImplementedError

    def press_key(self, key, shift=False):
        """Presses and releases one of KEYS, with Shift held when asked."""
        raise NotImplementedError

    def screenshot_png(self):
        raise NotImplementedError


# The keys a scenario may press: the DOM's name, code and Windows key code, and WebDriver's value.
KEYS = {"Tab": ("Tab", 9, "\ue004"), "Enter": ("Enter", 13, "\ue007"), " ": ("Space", 32, " "),
        "ArrowLeft": ("ArrowLeft", 37, "\ue012"), "ArrowUp": ("ArrowUp", 38, "\ue013"),
        "ArrowRight": ("ArrowRight", 39, "\ue014"), "ArrowDown": ("ArrowDown", 40, "\ue015"),
        "Home": ("Home", 36, "\ue011"), "End": ("End", 35, "\ue010")}


class Process:
    """A browser started with a fresh profile, stopped by its pid at the end."""

    def __init__(self, arguments, profile, environment=None):
        self.profile = profile
        self.process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                        preexec_fn=die_with_parent)

    def ended(self):
        if self.process.poll() is None:
            return None
        return self.process.stderr.read().decode(errors="replace")[-2000:]

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process.stderr.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class JsonSocket:
    """Commands with ids over a WebSocket, and the events that arrive between their answers."""

    def __init__(self, url):
        self.socket = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def command(self, message):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, **message}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{message.get('method')}: {answer['error']} "
                                       f"{answer.get('message', '')}")
                return answer.get("result", {})
            self.events.append(answer)

    def wait_event(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(index)
            if time.monotonic() > deadline:
                raise TimeoutError(method)
            self.socket.settimeout(max(0.01, deadline - time.monotonic()))
            try:
                self.events.append(json.loads(self.socket.recv()))
            except websocket.WebSocketTimeoutException:
                pass
            finally:
                self.socket.settimeout(60)

    def close(self):
        self.socket.close()


class Chromium(Driver):
    """Debian's Chromium, headless, over the DevTools protocol."""

    name = "chromium"

    def __init__(self, scale=1, viewport=(720, 600), touch=False):
        self.scale, self.size, self.touchscreen = scale, viewport, touch
        profile = tempfile.mkdtemp(prefix="vandrel-chromium-")
        arguments = ["/usr/bin/chromium", "--headless", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", "--no-default-browser-check",
                     "--mute-audio", f"--user-data-dir={profile}",
                     "--remote-debugging-address=127.0.0.1", "--remote-debugging-port=0",
                     "about:blank"]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")  # Chromium's sandbox refuses to run as root
        self.browser = Process(arguments, profile)
        self.socket = None
        self.held = False

    def __enter__(self):
        try:
            self.socket = JsonSocket(self._page_socket())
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
        self.browser.stop()

    def _page_socket(self):
        # Chromium writes the port it took into the profile once it listens.
        port_file = os.path.join(self.browser.profile, "DevToolsActivePort")

        def port():
            ended = self.browser.ended()
            if ended is not None:
                raise Failure("chromium ended: " + ended)
            return os.path.exists(port_file) and os.path.getsize(port_file) > 0

        poll(port, STARTUP, "chromium opened a DevTools port")
        with open(port_file) as file:
            listening = int(file.readline())

        def pages():
            with urllib.request.urlopen(f"http://127.0.0.1:{listening}/json/list") as answer:
                return [target for target in json.load(answer) if target["type"] == "page"]

        return poll(pages, STARTUP, "chromium shows a page")[0]["webSocketDebuggerUrl"]

    def send(self, method, **params):
        """One DevTools command, for what only Chromium's scenarios ask."""
        return self.socket.command({"method": method, "params": params})

    def wait_event(self, method, timeout=30):
        return self.socket.wait_event(method, timeout)

    def navigate(self, url, wait=True):
        self.socket.events.clear()
        self.send("Page.navigate", url=url)
        if wait:
            self.wait_event("Page.loadEventFired")

    def on_new_document(self, source):
        self.send("Page.addScriptToEvaluateOnNewDocument", source=source)

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def viewport(self, width, height, scale=None):
        self.scale = self.scale if scale is None else scale
        orientation = ({"type": "portraitPrimary", "angle": 0} if height >= width
                       else {"type": "landscapePrimary", "angle": 90})
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=self.scale, mobile=self.touchscreen,
                  screenOrientation=orientation)

    def pointer(self, steps, touch=False):
        for kind, x, y in steps:
            if touch:
                if kind != "move" or self.held:
                    names = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}
                    self.send("Input.dispatchTouchEvent", type=names[kind],
                              touchPoints=[] if kind == "up" else [{"x": x, "y": y, "id": 0}])
            else:
                names = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}
                held = kind == "down" or (kind == "move" and self.held)
                # Chromium takes a move that names no button for one with none held.
                self.send("Input.dispatchMouseEvent", type=names[kind], x=x, y=y,
                          button="none" if kind == "move" and not held else "left",
                          buttons=1 if held else 0, clickCount=0 if kind == "move" else 1)
            self.held = kind == "down" or (kind == "move" and self.held)

    def forget_release(self):
        """The next events say no button is held, as when the page never saw the release."""
        self.held = False

    def press_enter(self):
        self.send("Input.dispatchKeyEvent", type="keyDown", key="Enter", code="Enter",
                  windowsVirtualKeyCode=13, text="\r")
        self.send("Input.dispatchKeyEvent", type="keyUp", key="Enter", code="Enter",
                  windowsVirtualKeyCode=13)

    def press_key(self, key, shift=False):
        code, number, _ = KEYS[key]
        text = {"Enter": "\r", " ": " "}.get(key)
        common = {"key": key, "code": code, "windowsVirtualKeyCode": number,
                  "modifiers": 8 if shift else 0}
        self.send("Input.dispatchKeyEvent", type="keyDown" if text else "rawKeyDown",
                  **common, **({"text": text} if text else {}))
        self.send("Input.dispatchKeyEvent", type="keyUp", **common)

    def screenshot_png(self):
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])


class Firefox(Driver):
    """Debian's Firefox ESR, headless, over WebDriver BiDi."""

    name = "firefox"

    def __init__(self, scale=1, viewport=(720, 600), touch=False):
        # Touch needs no switch: a finger's actions come as touch pointers.
        self.scale, self.size = scale, viewport
        profile = tempfile.mkdtemp(prefix="vandrel-firefox-")
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            # Nothing but the page: no first-run pages, no reports, no updates.
            for name, value in (("browser.shell.checkDefaultBrowser", "false"),
                                ("datareporting.policy.dataSubmissionEnabled", "false"),
                                ("browser.aboutwelcome.enabled", "false"),
                                ("app.update.disabledForTesting", "true")):
                prefs.write(f'user_pref("{name}", {value});\n')
        self.browser = Process(["/usr/bin/firefox-esr", "--headless", "--no-remote",
                                "--profile", profile, "--remote-debugging-port", "0",
                                "about:blank"], profile, {**os.environ, "MOZ_HEADLESS": "1"})
        self.socket = None
        self.context = None

    def __enter__(self):
        try:
            self.socket = JsonSocket(self._socket_url() + "/session")
            self.send("session.new", capabilities={})
            tree = self.send("browsingContext.getTree")
            self.context = tree["contexts"][0]["context"]
            self.viewport(*self.size)
        except BaseException:
            self.__exit__()
            raise
        return self

    def __exit__(self, *exc):
        if self.socket is not None:
            try:
                self.send("session.end")
            except (RuntimeError, websocket.WebSocketException, OSError):
                pass
            self.socket.close()
        self.browser.stop()

    def _socket_url(self):
        # Firefox says on its error stream where it listens.
        lines = []

        def listening():
            line = self.browser.process.stderr.readline().decode(errors="replace")
            if not line and self.browser.process.poll() is not None:
                raise Failure("firefox ended: " + "".join(lines)[-2000:])
            lines.append(line)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            return found and found.group(1)

        url = poll(listening, STARTUP, "firefox opened a WebDriver BiDi port")
        # The rest of its chatter is read away, so that it never blocks on a full pipe.
        threading.Thread(target=self.browser.process.stderr.read, daemon=True).start()
        return url

    def send(self, method, **params):
        return self.socket.command({"method": method, "params": params})

    def navigate(self, url, wait=True):
        self.send("browsingContext.navigate", context=self.context, url=url,
                  wait="complete" if wait else "none")

    def on_new_document(self, source):
        self.send("script.addPreloadScript", functionDeclaration=f"() => {{ {source} }}")

    def evaluate(self, expression):
        # Through JSON, so that the value comes back as plain data.
        result = self.send("script.evaluate", target={"context": self.context},
                           expression=f"(async () => JSON.stringify(await ({expression})))()",
                           awaitPromise=True, resultOwnership="none")
        if result.get("type") == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        value = result["result"].get("value")
        return None if value is None else json.loads(value)

    def viewport(self, width, height, scale=None):
        self.scale = self.scale if scale is None else scale
        self.send("browsingContext.setViewport", context=self.context,
                  viewport={"width": width, "height": height}, devicePixelRatio=self.scale)

    def pointer(self, steps, touch=False):
        names = {"down": "pointerDown", "up": "pointerUp"}
        actions = []
        for kind, x, y in steps:
            # Firefox moves its pointers by whole CSS pixels: the one nearest, ties going down.
            actions.append({"type": "pointerMove", "x": math.ceil(x - 0.5), "y": math.ceil(y - 0.5),
                            "duration": 0})
            if kind != "move":
                actions.append({"type": names[kind], "button": 0})
        self.send("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "finger" if touch else "mouse",
            "parameters": {"pointerType": "touch" if touch else "mouse"}, "actions": actions}])

    def press_enter(self):
        self.send("input.performActions", context=self.context, actions=[{
            "type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": "\ue007"}, {"type": "keyUp", "value": "\ue007"}]}])

    def press_key(self, key, shift=False):
        value = KEYS[key][2]
        down = [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        if shift:
            down = ([{"type": "keyDown", "value": "\ue008"}] + down +
                    [{"type": "keyUp", "value": "\ue008"}])
        self.send("input.performActions", context=self.context,
                  actions=[{"type": "key", "id": "keyboard", "actions": down}])

    def screenshot_png(self):
        return base64.b64decode(self.send("browsingContext.captureScreenshot",
                                          context=self.context)["data"])


ENGINES = {"chromium": Chromium, "firefox": Firefox}
