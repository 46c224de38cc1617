# SPDX-License-Identifier: MIT
"""How every driver reports: one line a check, "ok   what held" or
"FAIL what was expected and what was seen"."""


class Failure(AssertionError):
    """A check that did not hold; its message says what was expected and seen.
    `details` (logs that tell why) is printed after the FAIL line."""

    def __init__(self, message, details=""):
        super().__init__(message)
        self.details = details


def ok(message):
    print(f"ok   {message}", flush=True)


def fail(message):
    print(f"FAIL {message}", flush=True)


def require(condition, what):
    """Ends the driver with `what` as its failure unless `condition` holds."""
    if not condition:
        raise Failure(what)


class Checks:
    """Checks that each report and go on, for a driver that runs them all
    before it judges; `failed` lists those that did not hold."""

    def __init__(self):
        self.failed = []

    def expect(self, condition, what):
        if condition:
            ok(what)
        else:
            fail(what)
            self.failed.append(what)
        return condition

    def verdict(self):
        """Raises Failure naming how many checks failed, if any did."""
        if self.failed:
            raise Failure(f"{len(self.failed)} of the checks failed, the first: {self.failed[0]}")
