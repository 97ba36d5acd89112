# SPDX-License-Identifier: MIT
"""The poll that sleeps while nothing it could see changes moves the panel
exactly as a poll that never sleeps: the same seeded pointer paths and
window changes drive both builds on the same desktop, and the panel ends
each path in the same place.

The pointer lands on the panel only where the order of its motion event and
the poll's next tick cannot matter, which a poll that never sleeps leaves to
chance: on the Exit button, whose motions move nothing, right after a resize
(the poll then flees even a pointer resting there), and over another
program's window, which keeps every event from the program."""

import os
import random
import unittest

from desktop import BUTTON_SIZE, ELSEWHERE, MARGIN, SCALE, Desktop, DesktopTest

NEVER_SLEEPING = os.environ["TOUGHLUCK_NEVER_SLEEPING_EXE"]
SEEDS = (1, 2, 3)
STEP = 5  # the poll's step, in the program's pixels
CLIENT = (880, 640)  # the client size every path starts from, in the program's pixels


class SleepingPollTest(DesktopTest):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def panel(self):
        """The panel's rectangle on the screen, from its button's."""
        x, y, width, height = self.exit_button()
        return (x - MARGIN, y - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN)

    def in_panel(self, point):
        x, y, width, height = self.panel()
        return x <= point[0] <= x + width and y <= point[1] <= y + height

    def settled(self):
        """The button's place in the client area, once the panel is off the
        pointer, where the poll leaves it alone, and drawn."""
        d = self.desktop
        d.wait_for(lambda: not self.in_panel(d.pointer()), "the panel off the pointer")
        d.ping_twice(self.window)
        x, y, _, _ = self.exit_button()
        cx, cy, _, _ = d.client_geometry(self.window)
        return (x - cx, y - cy)

    def away(self, rng):
        """The pointer elsewhere, in a few moves, out of the window."""
        for _ in range(5):
            self.desktop.move_pointer(ELSEWHERE[0] + rng.randrange(ELSEWHERE[2]),
                                      ELSEWHERE[1] + rng.randrange(ELSEWHERE[3]))

    def fresh(self, rng):
        """A resize, which puts the panel in the middle again and forgets
        that the window was seen, with the pointer elsewhere."""
        d = self.desktop
        self.away(rng)
        # Another width each time, or there would be no resize.
        width = CLIENT[0] + rng.randrange(0, 40)
        if width * SCALE == d.client_geometry(self.window)[2]:
            width += 40
        d.resize(self.window, width * SCALE, CLIENT[1] * SCALE)
        d.wait_for(lambda: d.client_geometry(self.window)[2] == width * SCALE, "the window resized")
        return self.settled()

    def onto_the_button(self, rng):
        """Far enough inside the button that a poll moving the panel before
        the motion is handled still leaves the motion on the button."""
        x, y, width, height = self.exit_button()
        inset = 2 * STEP * SCALE
        self.desktop.move_pointer(x + inset + rng.randrange(width - 2 * inset),
                                  y + inset + rng.randrange(height - 2 * inset))

    def paths(self, seed):
        """The button's place after each path of one seed's run."""
        d = self.desktop
        rng = random.Random(seed)
        places = [self.fresh(rng)]

        # Over the window's face, never near the panel.
        cx, cy, cwidth, cheight = d.client_geometry(self.window)
        px, py, pwidth, pheight = self.panel()
        for _ in range(40):
            x, y = cx + rng.randrange(cwidth), cy + rng.randrange(cheight)
            if px - 2 * MARGIN <= x <= px + pwidth + 2 * MARGIN and \
               py - 2 * MARGIN <= y <= py + pheight + 2 * MARGIN:
                continue
            d.move_pointer(x, y)
        places.append(self.settled())

        # Out, and back onto the button.
        self.fresh(rng)
        self.onto_the_button(rng)
        places.append(self.settled())

        # Over another program's window on top of the panel's margin.
        self.fresh(rng)
        px, py, pwidth, pheight = self.panel()
        red, green, blue = self.client_pixels(5, 300, 1, 1)[0][0]
        cover = d.root.create_window(px, py, MARGIN, pheight, 0, d.d.screen().root_depth,
                                     override_redirect=True,
                                     background_pixel=(red << 16) | (green << 8) | blue)
        cover.map()
        d.d.sync()
        d.move_pointer(px + rng.randrange(MARGIN - 2), py + rng.randrange(pheight))
        places.append(self.settled())
        cover.destroy()
        d.d.sync()

        # The window moved under a pointer resting outside it, so that the
        # button lands under the pointer.
        bx, by = self.fresh(rng)
        x, y, width, _ = d.outer_geometry(self.window)
        cx, cy, _, _ = d.client_geometry(self.window)
        shift = width + 20 + rng.randrange(20)
        # Near the button's middle, whatever the window manager adds to the
        # place asked for.
        d.move_pointer(cx + shift + bx + BUTTON_SIZE[0] // 2 + rng.randrange(-20, 21),
                       cy + by + BUTTON_SIZE[1] // 2 + rng.randrange(-4, 5))
        d.run("xdotool", "windowmove", str(self.window.id), str(x + shift), str(y))
        d.wait_for(lambda: abs(d.client_geometry(self.window)[0] - cx - shift) < 10,
                   "the window moved")
        places.append(self.settled())
        self.away(rng)
        d.run("xdotool", "windowmove", str(self.window.id), str(x), str(y))
        d.wait_for(lambda: abs(d.client_geometry(self.window)[0] - cx) < 10,
                   "the window moved back")
        return places

    def run_with(self, exe):
        self.exe = exe
        self.start_program()
        places = [self.paths(seed) for seed in SEEDS]
        self.stop_program(self.program)
        return places

    def test_the_panel_ends_each_path_where_a_plain_poll_leaves_it(self):
        sleeping = self.run_with(self.exe)
        never_sleeping = self.run_with(NEVER_SLEEPING)
        self.assertEqual(sleeping, never_sleeping)
        # The paths did move the panel, or they would show nothing.
        self.assertGreater(len({place for run in sleeping for place in run}), 3)


if __name__ == "__main__":
    unittest.main()
