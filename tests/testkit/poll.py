# SPDX-License-Identifier: MIT
"""Waiting for something another process does, up to a deadline and no
longer: the one loop every driver waits with."""

import time

from testkit.report import Failure

INTERVAL = 0.05  # seconds between two looks


def poll(condition, timeout, what):
    """Calls condition() until it returns something truthy; returns that.

    On timeout raises Failure with `what` and the last value seen, so the
    failure shows how far things got."""
    deadline = time.monotonic() + timeout
    while True:
        last = condition()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure(f"{what} (gave up after {timeout} s; last seen: {last!r})")
        time.sleep(INTERVAL)


def until(problem, timeout, what):
    """Calls problem() until it returns None; on timeout raises Failure with
    `what` and the last problem it described."""
    seen = []

    def settled():
        seen[:] = [problem()]
        return seen[0] is None

    try:
        poll(settled, timeout, what)
    except Failure:
        raise Failure(f"{what}: {seen[0]} (still so after {timeout} s)") from None
