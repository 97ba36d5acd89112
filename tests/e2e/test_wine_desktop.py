# SPDX-License-Identifier: MIT
"""Inside a Wine desktop, where Wine reports every motion of the pointer to
a Windows program, the Windows build sleeps while nothing can change, as it
does on X11, and still wakes for a pointer on the button's margin."""

import os
import unittest

from desktop import QUIET_WAKE_UPS, Desktop, move_elsewhere, quiet_second_wake_ups
from wine import WineProgram, wine_release

SCREEN = (1024, 768)


# Inside a Wine 10 desktop the raw input of motions elsewhere came in only
# about half of the starts (Debian 13, 2027-01); without it the program
# polls, as it must where the reports fail, and never goes quiet.
@unittest.skipIf(wine_release() >= 10,
                 "Wine 10 does not always report motions elsewhere inside its desktop")
class WineDesktopTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.move_pointer(5, 5)
        self.program = WineProgram(self.desktop, os.environ["WINEPREFIX"],
                                   os.environ["TOUGHLUCK_WINDOWS_EXE"], "%dx%d" % SCREEN)
        self.addCleanup(self.program.stop)

    def rest_after_moves_elsewhere(self):
        """Moves the pointer about the Wine desktop's corner for a second at
        a slow mouse's pace, and waits for a second in which the resting
        pointer wakes the program no more than a few times."""
        move_elsewhere(self.desktop, 50, 1, self.program.geometry[:2])
        self.desktop.wait_for(
            lambda: quiet_second_wake_ups(self.program.pid) <= QUIET_WAKE_UPS,
            "a second without a wake-up", timeout=10)

    def test_a_resting_pointer_wakes_nothing_once_its_motion_elsewhere_was_reported(self):
        self.rest_after_moves_elsewhere()

    def test_the_panel_flees_a_pointer_on_its_margin_from_its_sleep(self):
        self.rest_after_moves_elsewhere()
        x, y, _, height = self.program.exit_button_in_wine_desktop()
        self.desktop.move_pointer(x - 10, y + height // 2)
        self.desktop.wait_for(
            lambda: (self.program.exit_button_in_wine_desktop() or (x,))[0] > x,
            "the button moved off the pointer")


if __name__ == "__main__":
    unittest.main()
