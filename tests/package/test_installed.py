# SPDX-License-Identifier: MIT
"""The program from its package as a desktop starts it and as a user ends it
in an emergency, and its command line, which needs no display."""

import os
import signal
import subprocess
import unittest

from Xlib import X

from desktop import EXE, TITLE, Desktop

APP_ID = "io.github.toughluck.Toughluck"
# The desktop entry, installed or pointed at the unpacked program.
ENTRY = os.environ["TOUGHLUCK_ENTRY"]
VERSION = os.environ["TOUGHLUCK_VERSION"]


def ended(pid):
    """The process is gone, or a zombie that nobody has reaped yet."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


def stop(pid):
    if not ended(pid):
        os.kill(pid, signal.SIGKILL)


class DesktopEntryTest(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def test_the_entry_starts_the_program_and_sigterm_ends_it(self):
        d = self.desktop
        # A locale of its own, so that the tester's cannot bring up the
        # locale gate's box instead of the window.
        env = dict(os.environ, DISPLAY=d.name, LC_ALL="C.UTF-8")
        subprocess.run(["gio", "launch", ENTRY], env=env, check=True, timeout=30)
        window = d.wait_window(TITLE)
        pid = window.get_full_property(d.atom("_NET_WM_PID"), X.AnyPropertyType).value[0]
        self.addCleanup(stop, pid)
        self.assertEqual(os.readlink("/proc/%d/exe" % pid), EXE)
        # Taskbars match the window to its entry by the class.
        self.assertEqual(window.get_wm_class(), ("toughluck", APP_ID))

        os.kill(pid, signal.SIGTERM)
        d.wait_for(lambda: ended(pid), "the program ended")
        d.wait_for(lambda: window.id not in [w.id for w in d.client_windows()],
                   "the window gone")


class CommandLineTest(unittest.TestCase):
    def run_without_display(self, argument):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        return subprocess.run([EXE, argument], env=env, capture_output=True, text=True,
                              timeout=30)

    def test_version(self):
        result = self.run_without_display("--version")
        self.assertEqual((result.returncode, result.stdout), (0, "toughluck %s\n" % VERSION),
                         result.stderr)

    def test_help(self):
        result = self.run_without_display("--help")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Exit button", result.stdout)


if __name__ == "__main__":
    unittest.main()
