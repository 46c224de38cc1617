# SPDX-License-Identifier: MIT
"""An X server of its own and a fresh 32-bit Wine prefix, for running the
Windows programs under test without a window manager and without network.
Everything it starts is ended by process id, Wine's own processes through the
prefix's server."""
import os
import shutil
import subprocess

# Wide enough that an error box, centred on the screen, misses the main window.
SCREEN = (1600, 1200)
ISOLATED = ["unshare", "-n"] if os.geteuid() == 0 else ["unshare", "-rn"]


class Desktop:
    def __init__(self, root):
        self.root = root
        self.processes = []
        self.env = dict(os.environ, WINEPREFIX=os.path.join(root, "prefix"), WINEARCH="win32",
                        WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree=;mshtml=")
        self.log = open(os.path.join(root, "wine.log"), "w")

    def start(self):
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp",
                    "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            display = pipe.readline().strip()
        assert display, "Xvfb gave no display"
        self.env["DISPLAY"] = ":" + display
        os.makedirs(self.env["WINEPREFIX"])
        self.spawn(ISOLATED + ["wineserver", "--foreground", "--persistent"])
        self.run(ISOLATED + ["wineboot", "--init"])
        # Debian's Wine looks for its own fonts only in the prefix.
        fonts = os.path.join(self.env["WINEPREFIX"], "drive_c", "windows", "Fonts")
        for font in os.listdir("/usr/share/wine/fonts"):
            if font.endswith(".ttf"):
                shutil.copy(os.path.join("/usr/share/wine/fonts", font), fonts)

    def tail_of_log(self):
        self.log.flush()
        with open(os.path.join(self.root, "wine.log")) as log:
            return log.read()[-4000:]

    def spawn(self, command, **options):
        process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=self.log, stderr=subprocess.STDOUT, **options)
        self.processes.append(process)
        return process

    def run(self, command):
        subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL, stdout=self.log,
                       stderr=subprocess.STDOUT, check=True, timeout=300)

    def tool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env,
                              capture_output=True, text=True).stdout.split()

    def close(self):
        # Wine's own processes of the prefix go with its server; then ours, newest first.
        subprocess.run(ISOLATED + ["wineserver", "--kill"], env=self.env, stdin=subprocess.DEVNULL,
                       stdout=self.log, stderr=subprocess.STDOUT, timeout=60)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.log.close()
