# SPDX-License-Identifier: MIT
"""The locale gate as the user meets it: a listed locale gets a message box
and the program ends, any other gets the window, and a locale that cannot be
read stops start-up with an error before any window exists."""

import unittest

from desktop import TITLE, Desktop, Program, differs_under_wine

CAPTION = "Sorry..."


class LocaleGateTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def start(self, locale):
        program = Program({"LC_ALL": locale})
        self.addCleanup(program.stop)
        return program

    def test_listed_locale_shows_the_box_and_ends_with_0(self):
        d = self.desktop
        program = self.start("ru_RU.UTF-8")
        box = d.wait_window(CAPTION)
        d.wait_for(lambda: d.is_viewable(box), "the box shown")
        self.assertIsNone(d.find(TITLE), "no window while the box is up")
        self.assertTrue(d.icon_sizes(box), "the program's icon on the box")
        d.activate(box)
        d.watch_mapping()
        d.key("Return")
        self.assertEqual(program.wait(timeout=5), 0)
        # The window still comes up for the one pass of the loop.
        self.assertTrue(d.mapped_windows(), "the window shown for a moment")

    def test_unlisted_locale_shows_the_window_without_a_box(self):
        # Qt puts a program whose locale is not UTF-8 into one that is; the
        # program says nothing of it.
        locales = {"UTF-8": "en_US.UTF-8", "C": "C", "not UTF-8": "en_DK.ISO-8859-1"}
        d = self.desktop
        for what, locale in locales.items():
            with self.subTest(what):
                d.watch_mapping()
                program = self.start(locale)
                window = d.wait_window(TITLE, pid=program.process.pid)
                d.wait_for(lambda: d.is_viewable(window), "the window shown")
                self.assertIsNone(d.find(CAPTION))
                self.assertTrue(program.alive())
                self.assertTrue(d.mapped_windows(), "mapping is seen from outside")
                _, stderr = d.stop(program)
                self.assertEqual(stderr, "")

    @differs_under_wine("Windows has no locale variables for the program to misread: Wine "
                        "reads them itself and falls back to a locale of its own")
    def test_unreadable_locale_stops_start_up_with_an_error(self):
        unreadable = {
            "control bytes": "ru_RU\x01\x1b[2J",
            "non-ASCII bytes": "ru_RU.UTF-8\udcff\udcfe",
            "@ garbage": "ru_RU@@x@",
            "very long": "ru_RU." + "A" * 100000,
            "not a name": "$",
        }
        for what, locale in unreadable.items():
            with self.subTest(what):
                self.desktop.watch_mapping()
                program = self.start(locale)
                code = program.wait(timeout=30)
                _, stderr = program.stop()
                self.assertEqual(code, 1, stderr)
                self.assertEqual(stderr, "toughluck: the locale value in LC_ALL cannot be read\n")
                self.assertEqual(self.desktop.mapped_windows(), [], "no window shown")


if __name__ == "__main__":
    unittest.main()
