# SPDX-License-Identifier: MIT
"""The program's accessible tree as a driver reads and presses it over AT-SPI
(pyatspi), on the buses testkit.accessibility_bus starts."""

from testkit.layout import CAPTION, CAPTIONS
from testkit.poll import poll
from testkit.report import Failure
from testkit.xprogram import WAIT


class Tree:
    """The program's accessible tree as AT-SPI gives it, read afresh at every
    call: nothing is cached on this side."""

    def __init__(self, program):
        import pyatspi
        from gi.repository import Atspi
        self.pyatspi = pyatspi

        def application():
            program.expect_running("before it appeared on the accessibility bus")
            desktop = pyatspi.Registry.getDesktop(0)
            return next((app for app in desktop if app is not None and app.name == "vandrel"),
                        None)

        self.application = poll(application, WAIT, 'an application "vandrel" on the AT-SPI bus')
        Atspi.Accessible.set_cache_mask(self.application, Atspi.Cache.NONE)
        self.frame = poll(lambda: next((frame for frame in self.application
                                        if frame.name == CAPTION), None),
                          WAIT, f'a frame "{CAPTION}" in the application')

    def controls(self):
        return list(self.frame)

    def button(self, name):
        return next(c for c in self.controls() if c.getRole() == self.pyatspi.ROLE_RADIO_BUTTON
                    and c.name == name)

    def has(self, accessible, state):
        return accessible.getState().contains(state)

    def states_of(self, names, state):
        """The portraits among `names` that have `state`."""
        return {name for name in names if self.has(self.button(name), state)}

    def press(self, name):
        action = self.button(name).queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if names != ["Press"]:
            raise Failure(f"{name} offers the actions {names}, not one press")
        action.doAction(0)

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)

    def attitudes(self):
        """The five attitude labels' names, found by the caption that labels each."""
        by_caption = {}
        for control in self.controls():
            for relation in control.getRelationSet():
                if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                    by_caption[relation.getTarget(0).name] = control.name
        return [by_caption.get(caption) for caption in CAPTIONS]
