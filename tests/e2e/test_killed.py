# SPDX-License-Identifier: MIT
"""Ways to end the program from outside that bypass its refusals: a signal,
with or without the refusal box open, and the death of its X server. Each
ends it at once."""

import os
import resource
import signal
import socket
import subprocess
import tempfile
import unittest

from desktop import EXIT_SECONDS, TITLE, Desktop, Program, display_name

BOX = "toughluck"
HERE = os.path.dirname(os.path.abspath(__file__))


class KilledTest(unittest.TestCase):
    def setUp(self):
        # SIGQUIT would leave a core file behind.
        limits = resource.getrlimit(resource.RLIMIT_CORE)
        resource.setrlimit(resource.RLIMIT_CORE, (0, limits[1]))
        self.addCleanup(resource.setrlimit, resource.RLIMIT_CORE, limits)

    def start(self, desktop, env=None):
        """The program with its window up on the desktop."""
        program = Program(env)
        self.addCleanup(program.stop)
        window = desktop.wait_window(TITLE, pid=program.process.pid)
        desktop.wait_for(lambda: desktop.is_viewable(window), "the window shown")
        return program, window

    def test_a_signal_ends_it_at_once(self):
        d = Desktop()
        self.addCleanup(d.close)
        for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGQUIT):
            for box_open in (False, True):
                with self.subTest(signal=number.name, box_open=box_open):
                    program, window = self.start(d)
                    if box_open:
                        d.delete_window(window)
                        box = d.wait_window(BOX, pid=program.process.pid)
                        d.wait_for(lambda: d.is_viewable(box), "the refusal box shown")
                    program.process.send_signal(number)
                    self.assertIn(program.wait(timeout=EXIT_SECONDS), (-number, 128 + number))

    def test_the_death_of_its_x_server_ends_it_with_1(self):
        directory = tempfile.TemporaryDirectory(prefix="toughluck-desktop-")
        self.addCleanup(directory.cleanup)
        state = directory.name
        self.addCleanup(subprocess.run, [os.path.join(HERE, "desktop-stop"), state], check=True)
        started = subprocess.run([os.path.join(HERE, "desktop-start"), state],
                                 capture_output=True, text=True, timeout=60)
        self.assertEqual(started.returncode, 0, started.stdout + started.stderr)
        with open(os.path.join(state, "display")) as f:
            name = ":" + f.read().strip()
        # A server started beside the test desktop's takes a display of its
        # own rather than the socket of one in use.
        self.assertNotEqual(name, display_name())
        d = Desktop(name)
        program, _ = self.start(d, {"DISPLAY": name})
        d.close()
        with open(os.path.join(state, "xvfb.pid")) as f:
            os.kill(int(f.read()), signal.SIGKILL)
        self.assertEqual(program.wait(timeout=EXIT_SECONDS), 1)
        _, stderr = program.stop()
        self.assertEqual(stderr, 'toughluck: lost the connection to the X display "%s"\n' % name)
        # The killed server's socket file goes with the desktop: a socket
        # there now is that of a server that has taken the display since.
        subprocess.run([os.path.join(HERE, "desktop-stop"), state], check=True)
        with socket.socket(socket.AF_UNIX) as probe:
            try:
                probe.connect("/tmp/.X11-unix/X" + name[1:])
            except FileNotFoundError:
                pass
            except ConnectionRefusedError:
                self.fail("the killed server's socket file is left behind")


if __name__ == "__main__":
    unittest.main()
