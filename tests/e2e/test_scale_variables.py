# SPDX-License-Identifier: MIT
"""Qt's scale variables and the desktop's Xft.dpi, from the X server's
resources or a settings manager's XSETTINGS: a scale the window can be shown
at gives the window, any other one line on stderr that names the variable,
and exit code 1, at once, before any window."""

import struct
import unittest

from Xlib import X, Xatom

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

    def manage_settings(self, dpi):
        """Acts as the desktop's settings manager, with Xft/DPI `dpi` dots an
        inch, for the rest of the test."""
        d = self.desktop
        manager = d.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.addCleanup(lambda: (manager.destroy(), d.d.sync()))
        name = b"Xft/DPI"
        settings = (struct.pack("<B3xII", 0, 0, 1)
                    + struct.pack("<BxH", 0, len(name)) + name + b"\0" * (-len(name) % 4)
                    + struct.pack("<Ii", 0, dpi * 1024))
        settings_atom = d.atom("_XSETTINGS_SETTINGS")
        manager.change_property(settings_atom, settings_atom, 8, settings)
        manager.set_selection_owner(d.atom("_XSETTINGS_S0"), X.CurrentTime)
        d.d.sync()

    def test_an_xft_dpi_no_window_can_be_shown_at_fails_with_one_line(self):
        # Qt rounds a fraction, takes the last line, and takes a settings
        # manager's value over the resources.
        cases = [
            ("a thousand times", "Xft.antialias:\t1\nXft.dpi:\t100000\n", None),
            ("a fraction", "Xft.dpi:\t1000.5\n", None),
            ("on the last line", "Xft.dpi:\t96\nXft.dpi:\t4000.0\n", None),
            ("from the settings manager", "Xft.dpi:\t96\n", 5000),
        ]
        for name, resources, settings_dpi in cases:
            with self.subTest(name):
                self.set_resources(resources)
                if settings_dpi:
                    self.manage_settings(settings_dpi)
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
