# SPDX-License-Identifier: MIT
"""The window as the window manager and the user see it."""

import unittest

from desktop import (MOTIF_CLOSE, MOTIF_MOVE, MOTIF_RESIZE, SCALE, SLACK, TILING, TITLE, WM,
                     DesktopTest, differs_under_wine)

MINIMUM_SIZE = (459 * SCALE, 267 * SCALE)  # outer, on the screen


class WindowTest(DesktopTest):
    def test_title_and_hints(self):
        d = self.desktop
        self.assertEqual(d.title(self.window), TITLE)
        # The window manager keeps its close action, so that every way of
        # asking to close reaches the program and is refused there.
        self.assertEqual(d.motif_functions(self.window), MOTIF_MOVE | MOTIF_RESIZE | MOTIF_CLOSE)
        d.wait_for(lambda: d.icon_sizes(self.window), "the window's icon")

    @differs_under_wine("Wine sizes a window's frame by Windows' own measures, not by the frame "
                        "the X window manager draws, so the outer measures miss by that much")
    def test_placement(self):
        if WM in TILING:
            # A tiled window takes its tile, whatever size it asked for.
            self.wait_on_tile()
        else:
            self.wait_placed_as_asked()

    def test_client_area_is_painted_to_its_edges(self):
        self.desktop.wait_for(self.painted_to_the_edges, "the client area painted to its edges")

    def test_exit_button_is_centred_in_the_client_area(self):
        self.desktop.wait_for(self.exit_button_centred, "the Exit button centred")

    @unittest.skipIf(WM in TILING, "a tiling window manager gives a window the size of its tile")
    @differs_under_wine("Wine takes a size the X window manager applies as it is, below the "
                        "window's minimum too, and measures the frame its own way")
    def test_window_stays_between_its_minimum_and_the_desktop(self):
        d = self.desktop
        left, right, top, bottom = d.frame_extents(self.window)
        d.resize(self.window, 200, 100)
        d.wait_near(lambda: d.outer_geometry(self.window)[2:], MINIMUM_SIZE,
                    "the window stopped at its minimum size", SLACK)
        d.wait_for(self.exit_button_centred, "the Exit button centred again")
        # At most the whole desktop inside the frame (a window manager may
        # hold it smaller), which reaches past the screen, so only the answer
        # to a ping is looked at besides the size.
        d.resize(self.window, 10000, 10000)
        d.wait_for(lambda: d.outer_geometry(self.window)[2] > MINIMUM_SIZE[0], "the window grown")
        d.ping(self.window)
        width, height = d.screen_size()
        outer = d.outer_geometry(self.window)[2:]
        self.assertLessEqual(outer[0], width + left + right)
        self.assertLessEqual(outer[1], height + top + bottom)


if __name__ == "__main__":
    unittest.main()
