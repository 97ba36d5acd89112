# SPDX-License-Identifier: MIT
"""A desktop of several monitors: the window as tall as asked whatever width
a window manager gives it, the box over the window, the poll's reading of
the pointer agreeing with the panel after a resize, a move onto a monitor of
another scale, and monitors that go away and come back while the program
runs."""

import re

from desktop import (BOX, SCALE, SCREEN_SCALES, SLACK, DesktopTest, differs_under_wine,
                     find_exit_button)


class MonitorsTest(DesktopTest):
    @differs_under_wine("Wine sizes a window's frame by Windows' own measures, not by the frame "
                        "the X window manager draws, so the outer measures miss by that much")
    def test_the_window_is_as_tall_as_asked_whatever_width_it_is_given(self):
        # Some window managers keep a window on one monitor or inside the
        # screen: they choose its width or its place across, and the window
        # takes that, frame and all, while its height stays as asked.
        d = self.desktop
        _, height = d.screen_size()
        _, y = d.primary_corner()
        d.wait_near(lambda: (d.outer_geometry(self.window)[1], d.outer_geometry(self.window)[3]),
                    (y + height // 10, height * 8 // 10), "the outer top and height", SLACK)

    def test_the_box_comes_up_over_the_window(self):
        self.assert_box_over_window()

    def test_the_box_comes_up_over_the_window_once_its_monitor_is_back(self):
        # The window on a monitor that goes away and comes back:
        # Qt puts the window on another monitor meanwhile, and the box on the
        # monitor it takes the window to be on.
        d = self.desktop
        name, geometry = other_monitor(d)
        self.move_onto(name, geometry)
        self.take_away(name, geometry)
        d.ping_twice(self.window)
        self.bring_back(name, geometry)
        d.ping_twice(self.window)
        self.assert_box_over_window()

    def take_away(self, name, geometry):
        """Removes a monitor, to come back by the end of the test."""
        d = self.desktop
        d.run("xrandr", "--delmonitor", name)
        self.addCleanup(self.bring_back, name, geometry)
        d.wait_for(lambda: name not in [n for n, _ in monitors(d)], "the monitor gone")

    def bring_back(self, name, geometry):
        d = self.desktop
        if name not in [n for n, _ in monitors(d)]:
            d.run("xrandr", "--setmonitor", name, geometry, "none")
        d.wait_for(lambda: name in [n for n, _ in monitors(d)], "the monitor back")

    def move_onto(self, name, geometry):
        """Makes the window smaller than the monitor and moves it wholly onto
        it."""
        d = self.desktop
        width, height, left, top = monitor_box(geometry)
        # At a fractional scale the window takes a size near the one asked.
        d.resize(self.window, width * 3 // 4, height * 3 // 4)
        d.wait_for(lambda: d.client_geometry(self.window)[2] < width * 7 // 8, "the window resized")
        d.run("xdotool", "windowmove", str(self.window.id), str(left + width // 8),
              str(top + height // 8))

        def on_the_monitor():
            x, y, client_width, client_height = d.client_geometry(self.window)
            return (left <= x and x + client_width <= left + width
                    and top <= y and y + client_height <= top + height)

        d.wait_for(on_the_monitor, "the window on %s" % name,
                   seen=lambda: "%s on %s" % (d.client_geometry(self.window), geometry))

    def assert_box_over_window(self):
        d = self.desktop
        d.delete_window(self.window)
        box = self.wait_box()
        x, y, width, height = d.outer_geometry(self.window)
        bx, by, bwidth, bheight = d.outer_geometry(box)
        middle = (bx + bwidth // 2, by + bheight // 2)
        self.assertTrue(x <= middle[0] < x + width and y <= middle[1] < y + height,
                        "the box %s over the window %s" % ((bx, by, bwidth, bheight),
                                                           (x, y, width, height)))
        self.dismiss(box)

    def test_after_a_resize_a_jump_onto_the_button_is_dodged(self):
        d = self.desktop
        _, _, width, height = d.client_geometry(self.window)
        size = (width - round(200 * SCALE), height - round(100 * SCALE))
        d.resize(self.window, *size)
        d.wait_for(lambda: d.client_geometry(self.window)[2:] == size, "the window resized")
        d.wait_for(self.exit_button_centred, "the Exit button centred again")
        button = self.exit_button()
        pointer = (button[0] + round(20 * SCALE), button[1] + round(8 * SCALE))
        d.move_pointer(*pointer)
        self.wait_button(lambda b: b != button, "the button moved from under the pointer")

    def test_after_refusals_a_move_onto_a_monitor_of_scale_1_redraws_at_that_scale(self):
        # The boxes come up first on the monitor of the larger scale; then
        # the window, made to fit, goes wholly onto a monitor of scale 1,
        # where every control is drawn anew at that scale: the File title no
        # larger than its own 28 by 18 pixels, the Exit button whole with
        # nothing of its panel around it, and still fleeing.
        d = self.desktop
        at_scale_1 = [(name, geometry) for name, geometry in monitors(d)
                      if "%s=1" % name.lstrip("*") in (SCREEN_SCALES or "").split(";")]
        if SCALE == 1 or not at_scale_1:
            self.skipTest("no monitor of scale 1 beside one of a larger scale")
        name, geometry = at_scale_1[0]
        for close in (d.delete_window, d.taskbar_close):
            close(self.window)
            self.dismiss(self.wait_box())
        self.move_onto(name, geometry)
        face = self.face()

        def drawn_at_scale_1():
            cx, cy, _, _ = d.client_geometry(self.window)
            below_title = d.pixels(cx, cy + 18, 60, 22) + d.pixels(cx + 28, cy, 32, 18)
            button = find_exit_button(d, self.window)
            return (all(p == face for row in below_title for p in row)
                    and button is not None and button[2:] == (89, 25))

        d.wait_for(drawn_at_scale_1, "the window drawn at the scale of %s" % name,
                   seen=lambda: "what differs from the face below the title spans %s"
                   % (find_exit_button(d, self.window),))
        bx, by, _, _ = find_exit_button(d, self.window)
        pointer = (bx - 16, by)
        d.move_pointer(*pointer)
        d.wait_for(lambda: find_exit_button(d, self.window)[0] - 32 > pointer[0],
                   "the panel moved off the pointer")

    def test_a_monitor_going_away_leaves_the_window_whole(self):
        d = self.desktop
        self.take_away(*other_monitor(d))
        d.ping(self.window)
        self.assertTrue(self.program.alive())
        # Whatever the window showed before is painted over: one Exit button,
        # in the middle of the client area, and the face to the edges.
        d.wait_for(self.exit_button_centred, "the Exit button centred, and nothing else drawn")
        d.wait_for(self.painted_to_the_edges, "the client area painted to its edges")
        self.assertEqual(d.clients_titled(BOX), [])

    @differs_under_wine("Wine takes a size the X window manager applies as it is, past the "
                        "desktop too")
    def test_the_monitors_left_after_one_goes_away_limit_the_window(self):
        # The window shrinks to what is left of the desktop and cannot be
        # made larger than that afterwards, wherever it was.
        d = self.desktop
        self.take_away(*other_monitor(d))
        width, height = desktop_size(d)

        def within():
            hints = self.window.get_wm_normal_hints()
            _, _, client_width, client_height = d.client_geometry(self.window)
            return (hints.max_width <= width and hints.max_height <= height
                    and client_width <= width and client_height <= height)

        seen = lambda: "%s, at most %sx%s, on %dx%d" % (
            d.client_geometry(self.window), self.window.get_wm_normal_hints().max_width,
            self.window.get_wm_normal_hints().max_height, width, height)
        d.wait_for(within, "the window and its limits within the desktop left", seen=seen)
        d.resize(self.window, width + 500, height + 500)
        d.ping_twice(self.window)
        self.assertTrue(within(), seen())

def other_monitor(desktop):
    """A monitor other than the primary, as (name, geometry)."""
    return next((name, geometry) for name, geometry in monitors(desktop)
                if not name.startswith("*"))


def monitor_box(geometry):
    """A monitor's (width, height, x, y) in device pixels, from its geometry as
    xrandr lists it."""
    return tuple(map(int, re.fullmatch(r"(\d+)/\d+x(\d+)/\d+\+(\d+)\+(\d+)", geometry).groups()))


def desktop_size(desktop):
    """The size of the box around every monitor, in device pixels."""
    boxes = [monitor_box(geometry) for _, geometry in monitors(desktop)]
    return (max(x + w for w, _, x, _ in boxes) - min(x for _, _, x, _ in boxes),
            max(y + h for _, h, _, y in boxes) - min(y for _, _, _, y in boxes))


def monitors(desktop):
    """The RandR monitors as (name, geometry), the primary's name marked with
    a *."""
    listed = desktop.run("xrandr", "--listmonitors").splitlines()[1:]
    return [re.match(r"\s*\d+: \+?(\S+) (\S+)", line).groups() for line in listed]
