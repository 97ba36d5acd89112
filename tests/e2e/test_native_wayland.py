# SPDX-License-Identifier: MIT
"""The program on native Wayland, in a headless sway with a pointer of the
tests' own: the window, a close refused with the box, the jump after the
box from where the pointer was last seen over the window, and the File
menu drawn in its place after a box. Observed through sway's own account
of its windows and pictures of its output."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from desktop import (BOX, BUTTON_SIZE, EXE, TITLE, box_unlike, sanitizer_report, wait_for)
from wayland_pointer import VirtualPointer

OUTPUT = (1920, 1080)
# The square the compositor draws the pointer in, from a little above and
# left of its tip.
CURSOR_FROM, CURSOR_SIZE = 8, 56


class Sway:
    """A headless sway of its own. sway refuses to run as root, so there it
    runs as nobody, in a runtime folder that nobody owns, in /tmp, which
    nobody can reach wherever the build tree lies (/root, for one)."""

    def __init__(self):
        as_root = os.geteuid() == 0
        self.folder = tempfile.mkdtemp(prefix="toughluck-sway-", dir="/tmp" if as_root else None)
        self.runtime_dir = os.path.join(self.folder, "runtime")
        os.mkdir(self.runtime_dir, 0o700)
        config = os.path.join(self.folder, "config")
        with open(config, "w") as f:
            f.write("output HEADLESS-1 resolution %dx%d\n" % OUTPUT)
        os.chmod(self.folder, 0o755)
        os.chmod(config, 0o644)
        command = ["sway", "-c", config]
        if as_root:
            os.chown(self.runtime_dir, 65534, 65534)
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"] + command
        self.log = open(os.path.join(self.folder, "sway.log"), "w")
        self.process = subprocess.Popen(
            command, env=dict(PATH=os.environ["PATH"], XDG_RUNTIME_DIR=self.runtime_dir,
                              WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                              WLR_LIBINPUT_NO_DEVICES="1", WAYLAND_DISPLAY="wayland-test"),
            stdout=self.log, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            wait_for(lambda: self.ipc_socket() and self.wayland_socket(), "sway listening",
                     timeout=15.0, seen=self.last_words)
        except AssertionError:
            self.stop()
            raise
        self.display = self.wayland_socket()
        self.ipc = self.ipc_socket()

    def last_words(self):
        with open(os.path.join(self.folder, "sway.log")) as log:
            return "".join(log.readlines()[-5:])

    def ipc_socket(self):
        return next((os.path.join(self.runtime_dir, name) for name in os.listdir(self.runtime_dir)
                     if name.startswith("sway-ipc.")), None)

    def wayland_socket(self):
        return next((name for name in os.listdir(self.runtime_dir)
                     if name.startswith("wayland-") and not name.endswith(".lock")), None)

    def environment(self):
        return dict(XDG_RUNTIME_DIR=self.runtime_dir, WAYLAND_DISPLAY=self.display,
                    SWAYSOCK=self.ipc)

    def message(self, *arguments):
        return subprocess.run(["swaymsg", *arguments], env=dict(os.environ, **self.environment()),
                              check=True, capture_output=True, text=True, timeout=30).stdout

    def views(self):
        """(title, sway's id, client rectangle on the output) of every window,
        the newest last."""
        found = []

        def walk(node):
            if node.get("pid"):
                outer, inner = node["rect"], node["window_rect"]
                found.append((node["name"], node["id"],
                              (outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"],
                               inner["height"])))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.message("-t", "get_tree")))
        return found

    def picture(self):
        """The output as rows of the desktop tests' image format (four bytes a
        pixel, blue first)."""
        ppm = subprocess.run(["grim", "-t", "ppm", "-"], env=dict(os.environ, **self.environment()),
                             check=True, capture_output=True, timeout=30).stdout
        _, size, _, rgb = ppm.split(b"\n", 3)
        width, height = map(int, size.split())
        image = bytearray(width * height * 4)
        for channel in range(3):
            image[2 - channel::4] = rgb[channel::3]
        return image

    def close(self, title):
        """Asks the window titled so to close, as a user of sway does."""
        self.message("[con_id=%d] kill" % next(i for name, i, _ in self.views() if name == title))

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class NativeWaylandTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sway = Sway()

    @classmethod
    def tearDownClass(cls):
        cls.sway.stop()

    def setUp(self):
        self.pointer = VirtualPointer(self.sway.runtime_dir, self.sway.display)
        self.addCleanup(self.pointer.close)
        self.point_at(OUTPUT[0] - 100, OUTPUT[1] - 100)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "QT_QPA_PLATFORM")}
        # libwayland writes every request the program makes to its stderr,
        # which goes to a file: far too much for a pipe.
        env.update(self.sway.environment(), QT_QPA_PLATFORM="wayland", LC_ALL="C.UTF-8",
                   WAYLAND_DEBUG="client")
        handle, self.stderr_path = tempfile.mkstemp(prefix="toughluck-stderr-")
        self.addCleanup(os.unlink, self.stderr_path)
        self.program = subprocess.Popen([EXE], env=env, stdout=subprocess.DEVNULL, stderr=handle)
        os.close(handle)
        self.addCleanup(self.stop_program)
        # sway tiles the window once it is up, under a title bar of its own.
        wait_for(lambda: self.view(TITLE), "the window", timeout=15.0)
        self.button = wait_for(self.exit_button, "the Exit button drawn whole", timeout=15.0)
        self.window = self.view(TITLE)

    def stop_program(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait()
        wait_for(lambda: not self.sway.views(), "the program's windows gone")
        if sanitizer_report(self.stderr()):
            self.fail("sanitizer report:\n" + self.stderr())

    def stderr(self):
        with open(self.stderr_path, "rb") as err:
            return err.read().decode(errors="replace")

    def view(self, title):
        return next((rect for name, _, rect in self.sway.views() if name == title), None)

    def point_at(self, x, y):
        self.pointer.move_to(x, y, *OUTPUT)
        self.pointer_at = (x, y)

    def window_parts(self, area=None):
        """What differs from the window's face in an area of the client area
        (below the File title, unless told), as a screen rectangle, the
        pointer left out."""
        x, y, width, height = self.view(TITLE)
        left, top, area_width, area_height = area or (0, 20, width, height - 20)
        image = self.sway.picture()
        corner = ((y + 300) * OUTPUT[0] + x + 400) * 4
        face = bytes(image[corner:corner + 4])
        px, py = (p - CURSOR_FROM for p in self.pointer_at)
        left_end, right_end = max(px, 0), min(px + CURSOR_SIZE, OUTPUT[0])
        for row in range(max(py, 0), min(py + CURSOR_SIZE, OUTPUT[1])):
            start = (row * OUTPUT[0] + left_end) * 4
            image[start:start + (right_end - left_end) * 4] = face * (right_end - left_end)
        return box_unlike(bytes(image), OUTPUT[0], tuple(reversed(face[:3])), (0, 0),
                          (x + left, y + top, area_width, area_height))

    def exit_button(self):
        rect = self.window_parts()
        return rect if rect and rect[2:] == BUTTON_SIZE else None

    def refuse(self):
        """Asks the window to close, and returns the box's rectangle once it is
        up, the window still there."""
        self.sway.close(TITLE)
        box = wait_for(lambda: self.view(BOX), "the box", timeout=10.0)
        self.assertEqual(self.view(TITLE), self.window)
        return box

    def dismiss(self):
        self.sway.close(BOX)
        wait_for(lambda: self.view(BOX) is None, "the box dismissed")
        self.assertIsNone(self.program.poll())

    def test_the_window_comes_up_titled_with_the_exit_button_in_its_middle(self):
        x, y, width, height = self.window
        bx, by, _, _ = self.button
        self.assertLessEqual(abs(bx - 32 - (x + width // 2 - 76)), 1, (self.button, self.window))
        self.assertLessEqual(abs(by - 32 - (y + height // 2 - 44)), 1, (self.button, self.window))

    def test_a_close_is_refused_with_the_box(self):
        self.refuse()
        self.dismiss()
        self.assertIsNone(self.program.poll())
        self.assertEqual(wait_for(self.exit_button, "the Exit button drawn whole"), self.button)

    def test_the_jump_after_the_box_starts_where_the_pointer_was_over_the_window(self):
        # Left of the panel and a little below its top, then over the box as
        # it is dismissed: the panel's left edge jumps to the pointer's
        # column over the window, its top edge to its row, and the evasion
        # step then moves it on by a pixel or so.
        bx, by, _, _ = self.button
        self.point_at(bx - 32 - 40, by - 32 + 20)
        wait_for(lambda: self.exit_button() == self.button, "the pointer seen, the panel still")
        x, y, width, height = self.refuse()
        self.point_at(x + width // 4, y + height // 2)
        self.dismiss()

        # The poll then goes on nudging the panel away from the place where
        # the pointer was last seen, by a few pixels, until it is off it.
        def jumped():
            button = self.exit_button()
            return button and abs(button[0] - (bx - 40)) <= 7 and abs(button[1] - (by + 20)) <= 7

        wait_for(jumped, "the panel jumped from the pointer's place over the window",
                 seen=lambda: "the button at %s, from %s" % (self.exit_button(), self.button))

    def test_after_a_box_the_file_menu_opens_below_its_title(self):
        self.refuse()
        self.dismiss()
        x, y, _, _ = self.window
        self.point_at(x + 10, y + 8)
        self.pointer.click()
        self.point_at(x + 600, y + 300)
        # The title keeps to its 28 by 18 pixels, and the items hang below it,
        # 87 by 39 pixels from (1, 19), with nothing else in the corner.
        wait_for(lambda: self.window_parts((0, 19, 300, 100)) == (x + 1, y + 19, 87, 39),
                 "the items drawn below the title",
                 seen=lambda: "below the title: %s" % (self.window_parts((0, 19, 300, 100)),))
        title = self.window_parts((0, 0, 300, 19))
        self.assertTrue(title and title[0] + title[2] <= x + 28 and title[1] + title[3] <= y + 19,
                        "the title drawn in %s" % (title,))
        # The controls are drawn into the window's one surface: where Qt makes
        # them surfaces of their own, a compositor whose frames Qt draws
        # (GNOME's) shows them a title bar's height below their place.
        self.assertNotIn("get_subsurface", self.stderr())


if __name__ == "__main__":
    unittest.main()
