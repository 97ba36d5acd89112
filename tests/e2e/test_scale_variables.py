# SPDX-License-Identifier: MIT
"""Qt's scale variables and the X server's Xft.dpi: a scale the window can be
shown at gives the window, any other one line on stderr that names the
variable, and exit code 1, at once, before any window."""

import unittest

from Xlib import Xatom

from desktop import TITLE, Desktop, Program

REFUSED = [
    ("QT_SCALE_FACTOR", "1000"),
    ("QT_SCALE_FACTOR", "0"),
    ("QT_SCALE_FACTOR", "-1"),
    ("QT_SCALE_FACTOR", "0.1"),
    ("QT_SCALE_FACTOR", "nan"),
    ("QT_SCALE_FACTOR", "inf"),
    ("QT_SCREEN_SCALE_FACTORS", "1000"),
    ("QT_FONT_DPI", "100000"),
]
SHOWN = [("QT_SCALE_FACTOR", "2"), ("QT_SCREEN_SCALE_FACTORS", "1.5"), ("QT_FONT_DPI", "192")]


class ScaleVariablesTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def test_a_scale_no_window_can_be_shown_at_fails_with_one_line(self):
        for variable, value in REFUSED:
            with self.subTest("%s=%s" % (variable, value)):
                program = Program({variable: value})
                self.addCleanup(program.stop)
                self.assertEqual(program.wait(timeout=5), 1)
                _, err = program.stop()
                lines = err.strip().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn(variable, lines[0])
                self.assertIsNone(self.desktop.find(TITLE))

    def set_resources(self, text):
        """Gives the X server these resources for the rest of the test."""
        root, name = self.desktop.root, self.desktop.atom("RESOURCE_MANAGER")
        old = root.get_full_property(name, Xatom.STRING)

        def restore():
            if old is None:
                root.delete_property(name)
            else:
                root.change_property(name, Xatom.STRING, 8, old.value)
            self.desktop.d.sync()
        self.addCleanup(restore)
        root.change_property(name, Xatom.STRING, 8, text.encode())
        self.desktop.d.sync()

    def test_an_xft_dpi_no_window_can_be_shown_at_fails_with_one_line(self):
        self.set_resources("Xft.antialias:\t1\nXft.dpi:\t100000\n")
        program = Program()
        self.addCleanup(program.stop)
        self.assertEqual(program.wait(timeout=5), 1)
        lines = program.stop()[1].strip().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("Xft.dpi", lines[0])

    def test_a_usable_scale_gives_the_window(self):
        for variable, value in SHOWN:
            with self.subTest("%s=%s" % (variable, value)):
                program = Program({variable: value})
                self.addCleanup(program.stop)
                window = self.desktop.wait_window(TITLE, pid=program.process.pid)
                self.desktop.ping(window)
                self.desktop.stop(program)


if __name__ == "__main__":
    unittest.main()
