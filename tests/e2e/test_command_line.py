# SPDX-License-Identifier: MIT
"""What the program answers on its command line, seen from outside: help and
version without a display, every other argument refused before it can reach
Qt, a missing display named in one line, and so is an answer that cannot
be written. On Windows each answer comes in
a box as well, since a program started from the desktop has no console."""

import os
import re
import subprocess
import unittest

from desktop import BOX, EXE, WINE, Desktop, Program, differs_under_wine

NO_DISPLAY = {"DISPLAY": None, "WAYLAND_DISPLAY": None}
ON_DISPLAY = {}
VERSION = "toughluck %s\n" % os.environ["TOUGHLUCK_VERSION"]
USAGE = object()  # stands for the usage text

CASES = [
    # arguments, environment, exit code, stdout, what the one line on stderr
    # names (None: stderr stays empty)
    (["--help"], NO_DISPLAY, 0, USAGE, None),
    (["-h"], NO_DISPLAY, 0, USAGE, None),
    (["/?"], NO_DISPLAY, 0, USAGE, None),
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

# Wine's trace of the text of each message box it opens.
BOX_TRACE = re.compile(r'[0-9a-f]+:trace:msgbox:MSGBOX_OnInit L"(.*)"')


class CommandLineTest(unittest.TestCase):
    def test_each_command_line_gets_its_answer(self):
        for case in CASES:
            self.assert_answer(*case)

    @differs_under_wine("Wine itself ends a program that has no display to show its windows "
                        "on, with a code of its own, before the program can say why")
    def test_a_missing_display_is_named(self):
        self.assert_answer(*NO_DISPLAY_CASE)

    @unittest.skipIf(WINE, "the Windows build shows the answer in a box as well")
    def test_an_answer_that_cannot_be_written_is_reported(self):
        with open("/dev/full", "w") as full:
            run = subprocess.run([EXE, "--help"], stdout=full, stderr=subprocess.PIPE,
                                 env=dict(os.environ, LC_ALL="C.UTF-8"), timeout=30, text=True)
        self.assertEqual(run.returncode, 1)
        self.assertEqual(run.stderr,
                         "toughluck: cannot write to standard output: No space left on device\n")

    def assert_answer(self, args, env, code, out, err):
        with self.subTest(args=args, display=env is ON_DISPLAY):
            if WINE:
                # Windows always has a display.
                env = {"WINEDEBUG": "-all,+msgbox"}
            program = Program(env, args=args)
            self.addCleanup(program.stop)
            if WINE:
                self.answer_box(program)
            self.assertEqual(program.wait(timeout=30), code)
            stdout, stderr = program.stop()
            if WINE:
                lines = stderr.splitlines(keepends=True)
                boxes = [bytes(traced.group(1), "ascii").decode("unicode_escape")
                         for traced in map(BOX_TRACE.match, lines) if traced]
                stderr = "".join(line for line in lines if not BOX_TRACE.match(line))
                # A Windows program ends the lines of its text output in CR LF.
                stdout, stderr = stdout.replace("\r\n", "\n"), stderr.replace("\r\n", "\n")
                self.assertEqual(len(boxes), 1, boxes)
                self.assertEqual(boxes[0], stdout if err is None
                                 else stderr.removeprefix("toughluck: ").rstrip("\n"))
            if err is None:
                self.assertEqual(stderr, "")
            else:
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                self.assertIn(err, stderr)
            if out is USAGE:
                self.assert_usage(stdout)
            else:
                self.assertEqual(stdout, out)

    def answer_box(self, program):
        """Waits for the program's box, titled as its other boxes are, and
        closes it as its OK button would."""
        desktop = Desktop()
        self.addCleanup(desktop.close)
        desktop.taskbar_close(desktop.wait_window(BOX, pid=program.process.pid))

    def assert_usage(self, text):
        self.assertTrue(text.startswith("Usage: toughluck"), text)
        for word in ("--help", "-h,", "--version", "Exit button"):
            self.assertIn(word, text)


if __name__ == "__main__":
    unittest.main()
