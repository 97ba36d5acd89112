# SPDX-License-Identifier: MIT
"""What the program answers on its command line, seen from outside: help and
version without a display, every other argument refused before it can reach
Qt, and a missing display named in one line."""

import os
import unittest

from desktop import WINE, Program, differs_under_wine

NO_DISPLAY = {"DISPLAY": None, "WAYLAND_DISPLAY": None}
ON_DISPLAY = {}
VERSION = "toughluck %s\n" % os.environ["TOUGHLUCK_VERSION"]
USAGE = object()  # stands for the usage text

CASES = [
    # arguments, environment, exit code, stdout, what the one line on stderr
    # names (None: stderr stays empty)
    (["--help"], NO_DISPLAY, 0, USAGE, None),
    (["-h"], NO_DISPLAY, 0, USAGE, None),
    (["--version"], NO_DISPLAY, 0, VERSION, None),
    (["--version", "--help"], NO_DISPLAY, 0, VERSION, None),
    # Refused even where the display is there: given to Qt, these would run
    # a window on another display or platform, or under another title.
    (["--frobnicate"], ON_DISPLAY, 2, "", "'--frobnicate'"),
    (["--help=me"], ON_DISPLAY, 2, "", "'--help=me'"),
    (["file.txt"], ON_DISPLAY, 2, "", "'file.txt'"),
    ([""], ON_DISPLAY, 2, "", "''"),
    (["two\nlines\x1b[2J"], ON_DISPLAY, 2, "", "'two\\x0Alines\\x1B[2J'"),
    (["--help", "--frobnicate"], ON_DISPLAY, 2, "", "'--frobnicate'"),
    (["-display", ":799"], ON_DISPLAY, 2, "", "'-display'"),
    (["-platform", "offscreen"], ON_DISPLAY, 2, "", "'-platform'"),
    (["-qwindowtitle", "X"], ON_DISPLAY, 2, "", "'-qwindowtitle'"),
    (["-geometry", "100x100+0+0"], ON_DISPLAY, 2, "", "'-geometry'"),
    (["-style", "fusion"], ON_DISPLAY, 2, "", "'-style'"),
    (["-reverse"], ON_DISPLAY, 2, "", "'-reverse'"),
]


# A missing display, named in one line.
NO_DISPLAY_CASE = ([], NO_DISPLAY, 1, "", "display")


class CommandLineTest(unittest.TestCase):
    def test_each_command_line_gets_its_answer(self):
        for case in CASES:
            self.assert_answer(*case)

    @differs_under_wine("Wine itself ends a program that has no display to show its windows "
                        "on, with a code of its own, before the program can say why")
    def test_a_missing_display_is_named(self):
        self.assert_answer(*NO_DISPLAY_CASE)

    def assert_answer(self, args, env, code, out, err):
        with self.subTest(args=args, display=env is ON_DISPLAY):
            program = Program(env, args=args)
            self.addCleanup(program.stop)
            self.assertEqual(program.wait(timeout=30), code)
            stdout, stderr = program.stop()
            if WINE:
                # A Windows program ends the lines of its text output in CR LF.
                stdout, stderr = stdout.replace("\r\n", "\n"), stderr.replace("\r\n", "\n")
            if err is None:
                self.assertEqual(stderr, "")
            else:
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                self.assertIn(err, stderr)
            if out is USAGE:
                self.assert_usage(stdout)
            else:
                self.assertEqual(stdout, out)

    def assert_usage(self, text):
        self.assertTrue(text.startswith("Usage: toughluck"), text)
        for word in ("--help", "-h,", "--version", "Exit button"):
            self.assertIn(word, text)


if __name__ == "__main__":
    unittest.main()
