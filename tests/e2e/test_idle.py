# SPDX-License-Identifier: MIT
"""The program sleeps while nothing can change, also while the pointer works
elsewhere, out of its sight, and wakes for every motion of the pointer where
a control could see it, also where another window hides the pointer from
it."""

import unittest

from desktop import (ELSEWHERE, MARGIN, QUIET_WAKE_UPS, DesktopTest, context_switches,
                     differs_under_wine, move_elsewhere, quiet_second_wake_ups)


class IdleTest(DesktopTest):
    @differs_under_wine("Wine in windows of its own reports no pointer motion outside the "
                        "program's windows, so the Windows build keeps polling the pointer "
                        "there (test_wine_desktop has it sleep inside a Wine desktop)")
    def test_a_resting_pointer_away_from_the_button_wakes_nothing(self):
        d = self.desktop
        d.move_pointer(5, 5)
        # The second counted starts once everything before has been handled.
        d.ping_twice(self.window)
        self.assertLessEqual(quiet_second_wake_ups(self.program.process.pid), QUIET_WAKE_UPS)

    @differs_under_wine("Windows tells a program nothing of the windows above its own, so "
                        "the Windows build listens to every motion while it sleeps")
    def test_a_pointer_working_elsewhere_wakes_nothing(self):
        d = self.desktop
        x, y, _, _ = d.outer_geometry(self.window)
        if x <= ELSEWHERE[0] + ELSEWHERE[2] and y <= ELSEWHERE[1] + ELSEWHERE[3]:
            self.skipTest("the window manager has given the window the corner where the "
                          "pointer would work elsewhere")
        d.move_pointer(5, 5)
        d.ping_twice(self.window)
        before = context_switches(self.program.process.pid)
        move_elsewhere(d, 500, 1.0)
        self.assertLessEqual(context_switches(self.program.process.pid) - before, QUIET_WAKE_UPS)

    def test_the_panel_flees_a_pointer_over_another_window_that_covers_it(self):
        d = self.desktop
        x, y, width, height = self.exit_button()
        # A window of another program over the margin left of the button:
        # the pointer over it never reaches our window. It has the colour of
        # the window's face, so the button is still found by its pixels.
        red, green, blue = self.client_pixels(5, 300, 1, 1)[0][0]
        cover = d.root.create_window(x - MARGIN, y - MARGIN, MARGIN, height + 2 * MARGIN, 0,
                                     d.d.screen().root_depth, override_redirect=True,
                                     background_pixel=(red << 16) | (green << 8) | blue)
        cover.map()
        self.addCleanup(cover.destroy)
        d.d.sync()
        d.move_pointer(5, 5)
        d.ping(self.window)
        pointer = (x - 10, y + height // 2)
        d.move_pointer(*pointer)
        d.wait_for(lambda: self.exit_button()[0] - MARGIN > pointer[0],
                   "the panel moved off the pointer")


if __name__ == "__main__":
    unittest.main()
