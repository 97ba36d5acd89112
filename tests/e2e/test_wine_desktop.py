# SPDX-License-Identifier: MIT
"""Inside a Wine desktop, where Wine reports every motion of the pointer to
a Windows program, the Windows build sleeps while nothing can change, as it
does on X11, and still wakes for a pointer on the button's margin."""

import os
import time
import unittest

from desktop import Desktop, context_switches
from wine import WineProgram

SCREEN = (1024, 768)


class WineDesktopTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.move_pointer(5, 5)
        self.program = WineProgram(self.desktop, os.environ["WINEPREFIX"],
                                   os.environ["TOUGHLUCK_WINDOWS_EXE"], "%dx%d" % SCREEN)
        self.addCleanup(self.program.stop)

    def move_elsewhere(self, moves):
        """Moves the pointer about the Wine desktop's corner, which the
        program's window leaves free, at a slow mouse's pace."""
        left, top = self.program.geometry[:2]
        for move in range(moves):
            self.desktop.move_pointer(left + 10 + move % 40, top + 10 + move % 20)
            time.sleep(0.02)  # the pace of the input, not a wait for anything

    def quiet_second(self):
        """Whether the program woke at most a few times over a second."""
        before = context_switches(self.program.pid)
        time.sleep(1.0)  # the span measured, not a wait for something
        return context_switches(self.program.pid) - before <= 5

    def test_a_resting_pointer_wakes_nothing_once_its_motion_elsewhere_was_reported(self):
        self.move_elsewhere(50)
        # A 10 ms poll would make a hundred wake-ups in every second.
        self.desktop.wait_for(self.quiet_second, "a second without a wake-up", timeout=10)

    def test_the_panel_flees_a_pointer_on_its_margin_from_its_sleep(self):
        self.move_elsewhere(50)
        self.desktop.wait_for(self.quiet_second, "a second without a wake-up", timeout=10)
        x, y, _, height = self.program.exit_button_in_wine_desktop()
        self.desktop.move_pointer(x - 10, y + height // 2)
        self.desktop.wait_for(
            lambda: (self.program.exit_button_in_wine_desktop() or (x,))[0] > x,
            "the button moved off the pointer")


if __name__ == "__main__":
    unittest.main()
