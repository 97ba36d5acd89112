# SPDX-License-Identifier: MIT
"""A program started with its standard input, output or error closed still
runs as usual: it does not end up writing its messages into the X
connection."""

import unittest

from desktop import EXIT_SECONDS, TITLE, Desktop, Program, differs_under_wine


class ClosedDescriptorTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    @differs_under_wine("Windows has no locale variables for the program to misread: Wine "
                        "reads them itself and falls back to a locale of its own")
    def test_an_unreadable_locale_with_a_standard_descriptor_closed(self):
        for closed in (0, 1, 2):
            with self.subTest(closed=closed):
                program = Program({"LC_ALL": "$"}, closed=[closed])
                self.addCleanup(program.stop)
                self.assertEqual(program.wait(timeout=EXIT_SECONDS), 1)

    def test_the_window_with_a_standard_descriptor_closed(self):
        d = self.desktop
        for closed in (0, 1, 2):
            with self.subTest(closed=closed):
                program = Program(closed=[closed])
                self.addCleanup(program.stop)
                window = d.wait_window(TITLE, pid=program.process.pid)
                d.wait_for(lambda: d.is_viewable(window), "the window shown")
                self.assertTrue(program.alive())
                program.stop()

if __name__ == "__main__":
    unittest.main()
