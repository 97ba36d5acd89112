# SPDX-License-Identifier: MIT
"""Close requests from the window manager and from other clients are refused
with the message box and never take the window away; the Exit button is the
one way out."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from desktop import BOX, EXE, WINE, WM, DesktopTest
import wine


class CloseTest(DesktopTest):
    def dismiss_boxes(self):
        """Dismisses boxes until the program has taken every request without
        showing another one, and gives how many it dismissed."""
        d = self.desktop
        dismissed = 0
        while True:
            d.ping_twice(self.window)
            if not d.clients_titled(BOX):
                return dismissed
            self.dismiss(self.wait_box())
            dismissed += 1

    def test_close_request_shows_the_box_and_the_window_stays(self):
        d = self.desktop
        self.assert_refused({
            "window manager": lambda: d.window_manager_close(self.window),
            "WM_DELETE_WINDOW": lambda: d.delete_window(self.window),
            "taskbar": lambda: d.taskbar_close(self.window),
        })

    def test_twenty_close_requests_in_quick_succession(self):
        d = self.desktop
        where = self.settled_place()
        requests = [d.delete_window, d.net_close_window] * 10
        for number, request in enumerate(requests):
            request(self.window)
            if number == 4:
                # The next ones arrive while the box is open ...
                self.wait_box()
            if number == 9:
                # ... and while the handler processes messages after it.
                d.key("Return")
        self.assert_window_as_it_was(where)
        self.dismiss_boxes()
        self.assert_window_as_it_was(where)
        self.assertEqual(d.clients_titled(BOX), [])

    @unittest.skipUnless(WM == "openbox", "openbox maps such a box on its own; metacity keeps "
                         "it minimised, also once the window is back")
    def test_a_window_minimised_while_its_box_comes_up_is_restored_with_it(self):
        d = self.desktop
        # The close request waits in the program's queue while the window
        # manager minimises the window, so the program takes the window for
        # one on the screen when it puts up the box.
        os.kill(self.program.process.pid, signal.SIGSTOP)
        d.delete_window(self.window)
        d.minimise(self.window)
        d.wait_for(lambda: d.iconic(self.window), "the window minimised")
        os.kill(self.program.process.pid, signal.SIGCONT)
        box = d.wait_window(BOX)
        d.wait_for(lambda: d.is_viewable(box) or d.iconic(box), "the box mapped")
        d.ping_twice(self.window)
        d.restore(self.window)
        d.wait_for(lambda: d.is_viewable(self.window), "the window restored")
        d.wait_for(lambda: d.is_viewable(box), "the box back with the window")

    @unittest.skipUnless(WINE, "Windows answers a request posted to a window under a box in the "
                         "box's loop; Qt drops it")
    def test_a_flood_of_posted_close_requests_leaves_boxes_that_can_all_be_answered(self):
        # Each request comes up in a box over the one before it, so many
        # that the program would run out of stack for them.
        where = self.settled_place()
        subprocess.run([wine.WINE, os.environ["TOUGHLUCK_POST_CLOSE_REQUESTS"], "3000"],
                       env=wine.wine_environment(), check=True, timeout=60)
        answered = self.dismiss_boxes()
        self.assertTrue(self.program.alive())
        self.assert_window_as_it_was(where)
        self.assertGreater(answered, 1)

    @unittest.skipIf(WINE, "Wine speaks for the program on the X server, and on stderr")
    def test_requests_to_the_window_manager_go_by_without_a_word(self):
        # A taskbar's close, minimise and restore go to the window manager
        # through the root window, where the program watches other windows.
        d = self.desktop
        d.move_pointer(5, 5)
        d.ping_twice(self.window)
        d.net_close_window(self.window)
        self.dismiss(self.wait_box())
        d.minimise(self.window)
        d.wait_for(lambda: d.iconic(self.window), "the window minimised")
        d.restore(self.window)
        d.wait_for(lambda: d.is_viewable(self.window), "the window restored")
        d.ping_twice(self.window)
        _, err = d.stop(self.program)
        self.assertEqual(err, "")

    def test_click_on_the_exit_button_ends_the_program(self):
        self.assert_exit_button_ends_the_program()


class RenamedProgramTest(DesktopTest):
    """The refusal box is titled with the program file's name as it stands,
    whatever letters it has: file names are UTF-8 text."""

    def setUp(self):
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        self.name = "Überraschung" + (".exe" if WINE else "")
        copy = os.path.join(folder, self.name)
        shutil.copy2(os.environ["TOUGHLUCK_WINDOWS_EXE"] if WINE else EXE, copy)
        if WINE:
            self.env = {"TOUGHLUCK_WINDOWS_EXE": copy}
        else:
            self.exe = copy
        super().setUp()

    def test_the_box_is_titled_with_the_program_files_name(self):
        d = self.desktop
        d.delete_window(self.window)
        box = d.wait_window(self.name)
        self.dismiss(box)


if __name__ == "__main__":
    unittest.main()
