# SPDX-License-Identifier: MIT
"""What the program answers on its command line, seen from outside: help and
version without a display, every other argument refused before it can reach
Qt, and a missing display named in one line."""

import os
import unittest

from desktop import Program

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
    ([], NO_DISPLAY, 1, "", "display"),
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


class CommandLineTest(unittest.TestCase):
    def test_each_command_line_gets_its_answer(self):
        for args, env, code, out, err in CASES:
            with self.subTest(args=args, display=env is ON_DISPLAY):
                program = Program(env, args=args)
                self.addCleanup(program.stop)
                self.assertEqual(program.wait(timeout=30), code)
                stdout, stderr = program.stop()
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
