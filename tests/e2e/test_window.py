"""The window as the window manager and the user see it."""

import unittest

from Xlib import X

from desktop import TITLE, DesktopTest, find_whole_exit_button


class WindowTest(DesktopTest):
    def test_title_hints_and_placement(self):
        d = self.desktop
        self.assertEqual(d.title(self.window), TITLE)
        hints = self.window.get_full_property(d.atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        flags, functions = hints.value[0], hints.value[1]
        self.assertTrue(flags & 1, "the hints name the allowed functions")
        self.assertEqual(functions, 0x2 | 0x4, "move and resize only")
        # 80 % of the 1920 x 1080 desktop, centred at the first showing, once
        # the window has taken the frame the window manager gave it into account.
        d.wait_for(lambda: d.outer_geometry(self.window) == (192, 108, 1536, 864),
                   "outer geometry 1536 x 864 at (192, 108)")

    def test_exit_button_is_centred_in_the_client_area(self):
        self.desktop.wait_for(self.exit_button_centred, "the Exit button centred")

    def test_window_cannot_be_made_smaller_than_its_minimum(self):
        d = self.desktop
        d.resize(self.window, 200, 100)
        d.wait_for(lambda: d.outer_geometry(self.window)[2:] == (459, 267),
                   "the window stopped at its minimum size")
        d.wait_for(self.exit_button_centred, "the Exit button centred again")

    def exit_button_centred(self):
        """The 89 x 25 button drawn 32 pixels inside a panel that sits in the
        middle of the client area as it is now (the window may still be
        settling into its frame, and is not painted at once)."""
        cx, cy, width, height = self.desktop.client_geometry(self.window)
        button = find_whole_exit_button(self.desktop, self.window)
        return (button is not None
                and (button[0] - 32 - cx, button[1] - 32 - cy)
                == (width // 2 - 76, height // 2 - 44))


if __name__ == "__main__":
    unittest.main()
