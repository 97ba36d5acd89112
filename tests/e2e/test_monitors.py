# SPDX-License-Identifier: MIT
"""A desktop of several monitors: the window as tall as asked whatever width
a window manager gives it, the box over the window, the poll's reading of
the pointer agreeing with the panel after a resize, and a monitor that goes
away while the program runs."""

import re

from desktop import BOX, SCALE, SLACK, DesktopTest, differs_under_wine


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
        name, geometry = next((name, geometry) for name, geometry in monitors(d)
                              if not name.startswith("*"))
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
        d.run("xrandr", "--delmonitor", name)
        d.wait_for(lambda: name not in [n for n, _ in monitors(d)], "the monitor gone")
        d.ping_twice(self.window)
        d.run("xrandr", "--setmonitor", name, geometry, "none")
        d.wait_for(lambda: name in [n for n, _ in monitors(d)], "the monitor back")
        d.ping_twice(self.window)
        self.assert_box_over_window()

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

    def test_a_monitor_going_away_leaves_the_window_whole(self):
        d = self.desktop
        name, geometry = next((name, geometry) for name, geometry in monitors(d)
                              if not name.startswith("*"))
        d.run("xrandr", "--delmonitor", name)
        self.addCleanup(d.run, "xrandr", "--setmonitor", name, geometry, "none")
        d.wait_for(lambda: name not in [n for n, _ in monitors(d)], "the monitor gone")
        d.ping(self.window)
        self.assertTrue(self.program.alive())
        # Whatever the window showed before is painted over: one Exit button,
        # in the middle of the client area, and the face to the edges.
        d.wait_for(self.exit_button_centred, "the Exit button centred, and nothing else drawn")
        d.wait_for(self.painted_to_the_edges, "the client area painted to its edges")
        self.assertEqual(d.clients_titled(BOX), [])


    def test_the_monitors_left_after_one_goes_away_limit_the_window(self):
        # The window shrinks to what is left of the desktop and cannot be
        # made larger than that afterwards, wherever it was.
        d = self.desktop
        name, geometry = next((name, geometry) for name, geometry in monitors(d)
                              if not name.startswith("*"))
        d.run("xrandr", "--delmonitor", name)
        self.addCleanup(d.run, "xrandr", "--setmonitor", name, geometry, "none")
        d.wait_for(lambda: name not in [n for n, _ in monitors(d)], "the monitor gone")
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
