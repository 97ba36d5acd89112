# SPDX-License-Identifier: MIT
"""Qt's scale variables: a scale the window can be shown at gives the window,
any other one line on stderr that names the variable, and exit code 1, at
once, before any window."""

import unittest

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
