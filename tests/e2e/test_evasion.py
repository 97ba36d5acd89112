# SPDX-License-Identifier: MIT
"""The Exit button keeping away from a real pointer, watched on the screen."""

import unittest

from desktop import BUTTON_SIZE, MARGIN, PANEL, SCALE, WINE, DesktopTest

# On the screen, in device pixels:
MIN_TOP = 18 * SCALE  # the bottom of the File title
STEP = 5 * SCALE  # the poll's step


def strictly_inside(point, rect):
    x, y = point
    left, top, width, height = rect
    return left < x < left + width and top < y < top + height


def toward(value, target):
    """A step of one of the program's pixels from value toward target."""
    return value + SCALE * ((target > value) - (target < value))


class EvasionTest(DesktopTest):
    def panel(self, button):
        """The panel's Left and Top in the client area, from its button."""
        cx, cy, _, _ = self.desktop.client_geometry(self.window)
        return (button[0] - MARGIN - cx, button[1] - MARGIN - cy)

    def in_corner(self, panel):
        _, _, width, height = self.desktop.client_geometry(self.window)
        left, top = panel
        return (left == 0 or left + PANEL[0] == width) and (top <= MIN_TOP
                                                            or top + PANEL[1] == height)

    def file_title(self):
        return self.client_pixels(0, 0, 28, 18)

    def watch(self, count):
        """The button's rectangle in `count` screenshots in a row, which span
        many periods of the 10 ms poll."""
        seen = []
        # A screenshot of a large window may take a good part of a second.
        self.desktop.wait_for(lambda: seen.append(self.exit_button()) or len(seen) >= count,
                              "%d screenshots" % count, timeout=count)
        return seen

    def test_pointer_on_the_margin_pushes_the_panel_away(self):
        d = self.desktop
        bx, by, _, _ = self.exit_button()
        # 10 pixels left of the button, on the panel's middle row: pushed
        # right only, until the pointer is just outside the panel. Whole
        # pixels of the program, so that no rounding moves the pointer off
        # the middle row.
        pointer = (bx - 10 * SCALE, by + 12 * SCALE)
        d.move_pointer(*pointer)
        moved = self.wait_button(lambda b: b[0] - MARGIN > pointer[0],
                                 "the panel moved off the pointer")
        self.assertLessEqual(moved[0] - MARGIN - pointer[0], STEP)
        self.assertEqual(moved[1], by)
        self.assertEqual(set(self.watch(10)), {moved})

    def test_a_refused_close_lands_the_panels_edge_on_the_pointer(self):
        d = self.desktop
        button = self.exit_button()
        # Left of the panel on its middle row, where the pointer moves nothing.
        pointer = (button[0] - MARGIN - 40 * SCALE, button[1] + 12 * SCALE)
        d.move_pointer(*pointer)
        self.assert_refused({"WM_DELETE_WINDOW": lambda: d.delete_window(self.window)})
        moved = self.wait_button(lambda b: b != button, "the panel moved by the refusal")
        cx, cy, width, height = d.client_geometry(self.window)
        self.assertTrue(cx <= moved[0] and moved[0] + moved[2] <= cx + width
                        and cy <= moved[1] and moved[1] + moved[3] <= cy + height,
                        "button %s inside the client area %s" % (moved, (cx, cy, width, height)))
        # The jump puts the left edge on the pointer; a poll and the move
        # handler, which run after it, may step the panel on. Windows also
        # sends the window a mouse move of its own when the box goes, which
        # may step it on once more.
        steps_after = STEP + SCALE * (2 if WINE else 1)
        self.assertIn(moved[0] - MARGIN - pointer[0], range(steps_after + 1))
        self.assertEqual(moved[1], button[1])

    def test_a_chased_button_is_never_reached_and_jumps_out_of_a_corner(self):
        d = self.desktop
        # A smaller window brings the corners within a short chase.
        size = (640 * SCALE, 400 * SCALE)
        d.resize(self.window, *size)
        d.wait_for(lambda: d.client_geometry(self.window)[2:] == size, "the window resized")
        d.wait_for(lambda: self.panel(self.exit_button()) == ((640 // 2 - 76) * SCALE,
                                                              (400 // 2 - 44) * SCALE),
                   "the panel centred in the smaller window")
        bx, by, _, _ = self.exit_button()
        # Starting over the window's face lets the pointer rest on the button,
        # should it ever get there.
        pointer = (bx - MARGIN - 40 * SCALE, by - MARGIN - 30 * SCALE)
        d.move_pointer(*pointer)
        jumps = []
        last = None
        for _ in range(3000):
            button = self.exit_button()
            self.assertFalse(strictly_inside(pointer, button),
                             "pointer %s reached the button %s" % (pointer, button))
            panel = self.panel(button)
            if last and panel != last and self.in_corner(last):
                jumps.append((last, panel))
                self.assertGreater(max(abs(panel[0] - last[0]), abs(panel[1] - last[1])), STEP,
                                   "left the corner %s by a jump" % (last,))
                if len(jumps) == 3:
                    break
            last = panel
            pointer = (toward(pointer[0], button[0] + BUTTON_SIZE[0] // 2),
                       toward(pointer[1], button[1] + BUTTON_SIZE[1] // 2))
            d.move_pointer(*pointer)
        self.assertEqual(len(jumps), 3, "the chase drove the panel into corners")

    def test_after_a_move_over_the_face_a_jump_onto_the_button_rests(self):
        d = self.desktop
        button = self.exit_button()
        flat = self.file_title()
        # The window's face flattens the File title that the pointer raised;
        # the same move lets the pointer rest on the button.
        d.move_pointer(*self.client_to_screen(10, 8))
        d.wait_for(lambda: self.file_title() != flat, "the File title raised")
        d.move_pointer(*self.client_to_screen(200, 200))
        d.wait_for(lambda: self.file_title() == flat, "the File title flat again")
        # Off the button's centre, where the panel would be pushed if the
        # pointer could not rest there.
        d.move_pointer(button[0] + 20 * SCALE, button[1] + 8 * SCALE)
        self.assertEqual(set(self.watch(30)), {button})

    def test_without_a_move_over_the_face_a_jump_onto_the_button_is_dodged(self):
        d = self.desktop
        button = self.exit_button()
        pointer = (button[0] + 20 * SCALE, button[1] + 8 * SCALE)
        d.move_pointer(*pointer)
        moved = self.wait_button(lambda b: not strictly_inside(pointer, b),
                                 "the button moved from under the pointer")
        self.assertGreater(moved[0], button[0])
        self.assertGreater(moved[1], button[1])
        d.button(1)
        # The click has been taken, and a click that ended the program would
        # have left no second answer.
        d.ping_twice(self.window)
        self.assertTrue(self.program.alive(), "the click ended the program")


if __name__ == "__main__":
    unittest.main()
