# SPDX-License-Identifier: MIT
"""What every window manager must leave intact, in one short pass that runs
on each window manager of the suite: the window as asked for, every close
refused, the Exit button fleeing and still a way out."""

from desktop import (FACE, MARGIN, MOTIF_CLOSE, MOTIF_MOVE, MOTIF_RESIZE, TILING, TITLE, WM,
                     DesktopTest)


class WindowManagerTest(DesktopTest):
    def test_window_as_asked_for(self):
        d = self.desktop
        self.assertEqual(d.title(self.window), TITLE)
        self.assertEqual(d.motif_functions(self.window), MOTIF_MOVE | MOTIF_RESIZE | MOTIF_CLOSE)
        # A tile is whatever size the window manager makes it.
        if WM in TILING:
            self.wait_on_tile()
        else:
            self.wait_placed_as_asked()
        d.wait_for(self.painted_to_the_edges, "the client area painted to its edges")
        d.wait_for(self.exit_button_centred, "the Exit button centred")

    def test_close_requests_are_refused(self):
        d = self.desktop
        # On fvwm the focus follows the pointer, and a new window gets none.
        d.move_pointer(*self.client_to_screen(*FACE))
        self.assert_refused({
            "window manager": lambda: d.window_manager_close(self.window),
            "taskbar": lambda: d.taskbar_close(self.window),
        })

    def test_exit_button_flees_and_still_ends_the_program(self):
        d = self.desktop
        bx, by, _, _ = self.exit_button()
        pointer = (bx - MARGIN // 2, by)
        d.move_pointer(*pointer)
        self.wait_button(lambda b: b[0] - MARGIN > pointer[0], "the panel moved off the pointer")
        self.assert_exit_button_ends_the_program()
