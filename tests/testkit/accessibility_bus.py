# SPDX-License-Identifier: MIT
"""The buses assistive tools talk over, beside a test's X display: a private
D-Bus session bus and the AT-SPI bus on it."""

import os

from testkit.report import Failure


class AccessibilityBus:
    """A private D-Bus session bus and the AT-SPI bus launched on it, as a
    desktop session has them; both end with the X session, by pid."""

    def __init__(self, session):
        bus = session.start_and_read(["dbus-daemon", "--session", "--nofork", "--nosyslog",
                                      "--print-address={fd}"], "dbus.log")
        if not bus:
            raise Failure("the session bus did not start: " + session.log("dbus.log"))
        session.env["DBUS_SESSION_BUS_ADDRESS"] = bus
        session.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "atspi.log")
        # pyatspi finds the buses through this process's own environment.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = session.env[name]
