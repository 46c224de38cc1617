# SPDX-License-Identifier: MIT
"""scripts/web on a port something else holds: one line that says so, no address, status 1,
and nothing built."""

import socket
import subprocess
import sys

script = sys.argv[1]
with socket.socket() as holder:
    holder.bind(("127.0.0.1", 0))
    holder.listen()
    port = holder.getsockname()[1]
    run = subprocess.run(["bash", script, str(port)], stdin=subprocess.DEVNULL,
                         capture_output=True, text=True, timeout=60)
lines = run.stderr.splitlines()
ok = (run.returncode == 1 and run.stdout == "" and len(lines) == 1 and
      f"port {port} is taken" in lines[0])
print(("ok   " if ok else "FAIL ") + f"scripts/web {port} on a taken port: status {run.returncode},"
      f" out {run.stdout!r}, errors {run.stderr!r}")
sys.exit(0 if ok else 1)
