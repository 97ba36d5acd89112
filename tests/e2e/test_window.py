# SPDX-License-Identifier: MIT
"""The window as the window manager and the user see it."""

import os
import subprocess
import unittest

from Xlib import X

from desktop import EXE, TITLE, DesktopTest, find_whole_exit_button


class WindowTest(DesktopTest):
    def test_title_hints_and_placement(self):
        d = self.desktop
        self.assertEqual(d.title(self.window), TITLE)
        hints = self.window.get_full_property(d.atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        flags, functions = hints.value[0], hints.value[1]
        self.assertTrue(flags & 1, "the hints name the allowed functions")
        self.assertEqual(functions, 0x2 | 0x4 | 0x20, "move, resize and close only")
        # 80 % of the 1920 x 1080 desktop, centred at the first showing, once
        # the window has taken the frame the window manager gave it into account.
        d.wait_for(lambda: d.outer_geometry(self.window) == (192, 108, 1536, 864),
                   "outer geometry 1536 x 864 at (192, 108)")

    def test_exit_button_is_centred_in_the_client_area(self):
        self.desktop.wait_for(self.exit_button_centred, "the Exit button centred")

    def test_window_stays_between_its_minimum_and_the_desktop(self):
        d = self.desktop
        left, right, top, bottom = d.frame_extents(self.window)
        d.resize(self.window, 200, 100)
        d.wait_for(lambda: d.outer_geometry(self.window)[2:] == (459, 267),
                   "the window stopped at its minimum size")
        d.wait_for(self.exit_button_centred, "the Exit button centred again")
        # At most the whole 1920 x 1080 desktop inside the frame, which
        # reaches past the screen, so only the answer to a ping is looked at.
        d.resize(self.window, 10000, 10000)
        d.wait_for(lambda: d.outer_geometry(self.window)[2:]
                   == (1920 + left + right, 1080 + top + bottom),
                   "the window stopped at the desktop's size")
        d.ping(self.window)

    def exit_button_centred(self):
        """The 89 x 25 button drawn 32 pixels inside a panel that sits in the
        middle of the client area as it is now (the window may still be
        settling into its frame, and is not painted at once)."""
        cx, cy, width, height = self.desktop.client_geometry(self.window)
        button = find_whole_exit_button(self.desktop, self.window)
        return (button is not None
                and (button[0] - 32 - cx, button[1] - 32 - cy)
                == (width // 2 - 76, height // 2 - 44))


class NoDisplayTest(unittest.TestCase):
    def test_without_a_display_the_program_says_so_and_exits_1(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        result = subprocess.run([EXE], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 1)
        lines = result.stderr.strip().splitlines()
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertIn("display", lines[0])


if __name__ == "__main__":
    unittest.main()
