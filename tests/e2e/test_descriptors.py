# SPDX-License-Identifier: MIT
"""A program started with its standard input, output or error closed still
runs as usual: it does not end up writing its messages into the X
connection. One allowed too few descriptors, or too little address space,
raises its limit, or says in one line that it cannot, rather than hang or
crash."""

import resource
import unittest

from desktop import (BOX, EXIT_SECONDS, SANITIZED, TITLE, WINE, Desktop, Program,
                     differs_under_wine)

NO_LIMIT_FOR_WINDOWS = "Windows sets no limit on a program's handles; under Wine the limit is Wine's"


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

    @unittest.skipIf(WINE, NO_LIMIT_FOR_WINDOWS)
    def test_too_few_descriptors_allowed_fail_with_one_line(self):
        self.assert_fails_with_one_line(Program(descriptors=(8, 8)), "ulimit -n")

    @unittest.skipIf(WINE, NO_LIMIT_FOR_WINDOWS)
    @unittest.skipIf(SANITIZED, "the sanitizers reserve terabytes of address space at start")
    def test_too_little_address_space_allowed_fails_with_one_line(self):
        # Under 100 MB, Qt waits for good for a thread it could not start, or
        # aborts.
        for megabytes in (80, 100):
            with self.subTest(megabytes=megabytes):
                self.assert_fails_with_one_line(Program(address_space=megabytes << 20),
                                                "ulimit -v")

    def assert_fails_with_one_line(self, program, advice):
        """The program ends with 1 and no window, and says why in one line
        that gives the advice."""
        self.addCleanup(program.stop)
        self.assertEqual(program.wait(timeout=EXIT_SECONDS), 1)
        lines = program.stop()[1].strip().splitlines()
        self.assertEqual(len(lines), 1, lines)
        self.assertIn(advice, lines[0])
        self.assertIsNone(self.desktop.find(TITLE))

    @unittest.skipIf(WINE, NO_LIMIT_FOR_WINDOWS)
    def test_a_low_soft_limit_is_raised_so_that_the_box_comes(self):
        d = self.desktop
        program = Program(descriptors=(8, resource.getrlimit(resource.RLIMIT_NOFILE)[1]))
        self.addCleanup(program.stop)
        window = d.wait_window(TITLE, pid=program.process.pid)
        d.ping(window)
        d.net_close_window(window)
        box = d.wait_window(BOX, pid=program.process.pid)
        d.wait_for(lambda: d.is_viewable(box), "the box shown")
        d.ping(box)
        self.assertTrue(d.is_viewable(window))

if __name__ == "__main__":
    unittest.main()
