# SPDX-License-Identifier: MIT
"""The frame a driver of the real program runs one scenario in: its command
line, a scratch folder with an X session on it, everything cleaned up after,
and an exit status, a failed check printed as one FAIL line with the logs
that tell why."""

import argparse
import os
import shutil
import signal
import sys
import tempfile

from xsession import Failure, XSession

SCREEN = (1024, 768)


def scenario_parser(scenarios):
    """Reads `--program PATH --graph DIR SCENARIO`, the paths made absolute."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, type=os.path.abspath)
    parser.add_argument("--graph", required=True, type=os.path.abspath)
    parser.add_argument("scenario", choices=scenarios)
    return parser


def run(name, job, screen=SCREEN, logs=("vandrel.log",)):
    """Calls job(session) with an X session of `screen` pixels on a fresh
    scratch folder, or job(scratch) with the folder alone when `screen` is
    None. Returns the exit status: 1 when a check failed, printing the
    `logs` from the scratch folder."""
    # A terminated driver still cleans up its X display and scratch folder.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    scratch = tempfile.mkdtemp(prefix=f"vandrel-{name}-")
    session = None
    try:
        if screen is None:
            job(scratch)
        else:
            session = XSession(scratch, *screen)
            job(session)
    except Failure as failure:
        print(f"FAIL {failure}", flush=True)
        for log in logs:
            if session is not None and os.path.exists(os.path.join(scratch, log)):
                print(f"{log}:\n" + session.log(log))
        return 1
    finally:
        if session is not None:
            session.close()
        shutil.rmtree(scratch, ignore_errors=True)
    return 0
