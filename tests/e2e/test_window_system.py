# SPDX-License-Identifier: MIT
"""Which window system the program runs on: X11 wherever an X display
answers, natively on Wayland where only a compositor does, and whatever the
user names in QT_QPA_PLATFORM. The Wayland side is watched through the
protocol log that libwayland writes for a client run with WAYLAND_DEBUG."""

import os
import shutil
import socket
import subprocess
import tempfile
import unittest

from desktop import EXE, TITLE, Desktop, display_name, wait_for


class Compositor:
    """A headless weston with a socket of its own."""

    def __init__(self):
        self.runtime_dir = tempfile.mkdtemp(prefix="toughluck-wayland-")
        self.socket = "toughluck-test"
        self.log = open(os.path.join(self.runtime_dir, "weston.log"), "w")
        self.process = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--socket=" + self.socket,
             "--idle-time=0"],
            env=dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir), stdout=self.log,
            stderr=subprocess.STDOUT, start_new_session=True)
        wait_for(self.answers, "weston listening", timeout=15.0)

    def answers(self):
        with socket.socket(socket.AF_UNIX) as probe:
            try:
                probe.connect(os.path.join(self.runtime_dir, self.socket))
                return True
            except OSError:
                return False

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)


class WindowSystemTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.compositor = Compositor()

    @classmethod
    def tearDownClass(cls):
        cls.compositor.stop()

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)

    def start(self, **variables):
        """Starts the program with DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
        as given (None leaves one unset) and its stderr in a file."""
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        env.update(LC_ALL="C.UTF-8", WAYLAND_DEBUG="client",
                   XDG_RUNTIME_DIR=self.compositor.runtime_dir)
        env.update({k: v for k, v in variables.items() if v is not None})
        # The program appends to the file and the test reads it through a file
        # of its own: with one shared file offset, the test's reading would move
        # where the program's next line lands, over lines already written.
        handle, path = tempfile.mkstemp(prefix="toughluck-stderr-")
        os.close(handle)
        self.addCleanup(os.unlink, path)
        with open(path, "ab") as err:
            process = subprocess.Popen([EXE], env=env, stdout=subprocess.DEVNULL, stderr=err)

        def stop():
            if process.poll() is None:
                process.kill()
            process.wait()
        self.addCleanup(stop)

        def stderr():
            with open(path, "rb") as err:
                return err.read().decode(errors="replace")
        return process, stderr

    def wait_titled_on_wayland(self, process, stderr):
        self.desktop.wait_for(lambda: 'set_title(" How on earth' in stderr(),
                              "the window titled through the compositor", timeout=15.0)
        self.assertIn('.set_title("%s")' % TITLE, stderr())
        # Once the compositor has configured the window, a frame is drawn.
        def after_configure():
            return stderr().split(".configure(", 1)[1:]

        self.desktop.wait_for(lambda: any(".attach(" in s and ".commit()" in s
                                          for s in after_configure()),
                              "a frame committed after the first configure", timeout=15.0)
        self.assertIsNone(process.poll())

    def test_where_the_window_shows(self):
        x11 = display_name()
        wayland = self.compositor.socket
        cases = [
            ("X11 and Wayland: X11", dict(DISPLAY=x11, WAYLAND_DISPLAY=wayland), "x11"),
            ("Wayland only: natively", dict(WAYLAND_DISPLAY=wayland), "wayland"),
            ("the user's choice first",
             dict(DISPLAY=x11, WAYLAND_DISPLAY=wayland, QT_QPA_PLATFORM="wayland"), "wayland"),
        ]
        for name, variables, where in cases:
            with self.subTest(name):
                process, stderr = self.start(**variables)
                if where == "x11":
                    window = self.desktop.wait_window(TITLE)
                    self.desktop.ping(window)
                    self.assertNotIn("wayland", stderr().lower())
                else:
                    self.wait_titled_on_wayland(process, stderr)
                    self.assertIsNone(self.desktop.find(TITLE))
                process.kill()
                process.wait()
                self.desktop.wait_for(lambda: self.desktop.find(TITLE) is None,
                                      "the window gone")

    def test_a_chosen_window_system_that_does_not_answer_fails_with_one_line(self):
        cases = [
            ("X11 without an X display",
             dict(WAYLAND_DISPLAY=self.compositor.socket, QT_QPA_PLATFORM="xcb")),
            ("Wayland without a compositor",
             dict(DISPLAY=display_name(), WAYLAND_DISPLAY="no-such-compositor",
                  QT_QPA_PLATFORM="wayland")),
            ("an X display's screen that the server lacks", dict(DISPLAY=display_name() + ".1")),
        ]
        for name, variables in cases:
            with self.subTest(name):
                process, stderr = self.start(**variables)
                self.assertEqual(process.wait(timeout=30), 1)
                lines = stderr().strip().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn("display", lines[0])

    def test_a_platform_that_shows_no_window_fails_with_one_line(self):
        # Names that are no platform of Qt's at all, which would make Qt
        # abort, go the same way.
        for platform in ("linuxfb", "offscreen", "minimal", "vnc", "xcbx", "xcb_glx", "waylandx"):
            with self.subTest(platform):
                process, stderr = self.start(DISPLAY=display_name(), QT_QPA_PLATFORM=platform)
                self.assertEqual(process.wait(timeout=30), 1)
                lines = stderr().strip().splitlines()
                self.assertEqual(len(lines), 1, lines)
                self.assertIn('QT_QPA_PLATFORM is "%s"' % platform, lines[0])

if __name__ == "__main__":
    unittest.main()
