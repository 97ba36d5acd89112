# SPDX-License-Identifier: MIT
"""The show command a Windows program is started with, as a shortcut set to
run maximised or minimised gives it (`start /max`, `start /min`): the window
starts maximised, minimised, or else normal, and in each case where the
first showing places it, to which it goes back once restored."""

import os
import signal
import subprocess
import unittest

from desktop import SCALE, TITLE, WINE, WM_MESSAGE, Desktop
import wine


@unittest.skipUnless(WINE, "a show command is Windows'")
class ShowCommandTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def start(self, *options):
        """Starts the program through Windows' start command, and gives its
        window once the window manager has it."""
        d = self.desktop
        exe = os.environ["TOUGHLUCK_WINDOWS_EXE"]
        subprocess.run([wine.WINE, "start", *options, "/unix", exe],
                       env=wine.wine_environment(), check=True, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        window = d.wait_window(TITLE, timeout=60.0)
        self.addCleanup(self.end, window)
        d.wait_for(lambda: d.is_viewable(window) or d.iconic(window), "the window mapped")
        return window

    def end(self, window):
        d = self.desktop
        if d.find(TITLE) is None:
            return
        os.kill(d.pid(window), signal.SIGKILL)
        d.wait_for(lambda: d.find(TITLE) is None, "the window gone")

    def wait_restored_to(self, window, place):
        """Restores the window, as its title bar's button or the taskbar
        does, and waits until it is back at the place given, give or take
        the pixel or two that Wine's frame may come out apart. Wine maps a
        minimised window back before it moves it there."""
        d = self.desktop
        if d.maximised(window):
            d.client_message(d.root, window, "_NET_WM_STATE",
                             [0, d.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                              d.atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2, 0], WM_MESSAGE)
        else:
            d.restore(window)

        def back():
            if not d.is_viewable(window) or d.maximised(window) or not d.framed(window):
                return False
            left, top, width, height = d.outer_geometry(window)
            return ((width, height) == place[2:]
                    and max(abs(left - place[0]), abs(top - place[1])) <= 2 * SCALE)

        d.wait_for(back, "the window restored to %s" % (place,),
                   seen=lambda: d.outer_geometry(window))

    def test_each_show_command(self):
        d = self.desktop
        normal = self.start()
        self.assertFalse(d.maximised(normal) or d.iconic(normal))
        d.wait_for(lambda: d.framed(normal), "the window framed")
        place = d.outer_geometry(normal)
        self.end(normal)
        for option, state in (("/max", d.maximised), ("/min", d.iconic)):
            with self.subTest(option):
                window = self.start(option)
                try:
                    d.wait_for(lambda: state(window), "the window in the state asked for")
                    self.wait_restored_to(window, place)
                finally:
                    self.end(window)

if __name__ == "__main__":
    unittest.main()
