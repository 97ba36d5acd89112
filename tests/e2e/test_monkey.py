# SPDX-License-Identifier: MIT
"""A seeded random walk of input: the pointer, every mouse button, keys, close
requests, resizes, moves, minimising and restoring, with the refusal boxes
answered now and then. After every step the program must still be there,
show its window or one of its boxes, keep up, stay quiet on stderr and within
a memory bound. No button that clicks the Exit button is ever pressed or
released on it, so the program has no reason to end.

The same seed gives the same steps. Every step is logged in
monkey-SEED.log in the test desktop's directory; a failure prints the seed
and the last steps; TOUGHLUCK_MONKEY_SEED=N replays seed N alone, and
TOUGHLUCK_MONKEY_SECONDS=S runs for S seconds in all instead of a minute."""

import collections
import os
import random
import subprocess
import time
import traceback
import unittest
from functools import partial

from Xlib import X

from desktop import (EXIT_SECONDS, SANITIZED, STATE, WM_MESSAGE, DesktopTest, find_exit_button,
                     sanitizer_report)

BOX = "toughluck"
SEEDS = (1, 2, 3)
SECONDS = float(os.environ.get("TOUGHLUCK_MONKEY_SECONDS", "60"))
RSS_LIMIT_KB = (600 if SANITIZED else 300) * 1024
# Long enough for a sanitizer build to repaint a window of 4000 x 4000.
RESPONSE_SECONDS = 15.0
LARGEST = 4000
KEYS = [
    (("Alt_L", "F4"), 4), (("F10",), 2), (("Escape",), 2), (("Return",), 2), (("Up",), 1),
    (("Down",), 1), (("Left",), 1), (("Right",), 1), (("Alt_L",), 1), (("Alt_L", "f"), 1),
    (("space",), 1), (("Tab",), 1), (("Control_L", "q"), 1), (("x",), 1),
]
# Wheel and side buttons too; the left one is pressed and released apart
# as well, for drags.
BUTTONS = range(1, 10)
# The one button that clicks the Exit button.
CLICKS_EXIT = (1,)


class Monkey:
    """Draws every step's parameters before it looks at the desktop, so a
    seed always gives the same sequence of draws."""

    def __init__(self, test, seed):
        self.test = test
        self.d = test.desktop
        self.rng = random.Random(seed)
        self.log = collections.deque(maxlen=30)
        self.log_file = open(os.path.join(STATE, "monkey-%d.log" % seed), "w")
        test.addCleanup(self.log_file.close)
        self.steps = 0
        self.largest_rss_kb = 0
        self.minimised = False  # by a step of ours
        self.left_down = False
        self.stderr = b""
        self.screen = self.d.d.screen()
        self.actions = [
            (self.move, 12), (self.jump, 14), (self.creep, 8), (self.click, 14),
            (partial(self.left, True), 5), (partial(self.left, False), 5), (self.key, 12),
            (self.close_burst, 4), (self.resize, 5), (self.move_window, 4), (self.minimise, 2),
            (self.restore, 6), (self.answer, 10),
        ]
        stderr = test.program.process.stderr
        os.set_blocking(stderr.fileno(), False)

    @property
    def window(self):
        return self.test.window

    @property
    def pid(self):
        return self.test.program.process.pid

    def run(self, seconds):
        deadline = time.monotonic() + seconds
        functions, weights = zip(*self.actions)
        while time.monotonic() < deadline:
            self.step(self.rng.choices(functions, weights)[0])
        self.step(self.let_go)

    def step(self, action):
        self.steps += 1
        entry = "%6d %s" % (self.steps, action())
        self.log.append(entry)
        print(entry, file=self.log_file, flush=True)
        self.check()

    # Steps. Each returns what it did, for the log.

    def move(self):
        dx, dy = self.rng.randint(-60, 60), self.rng.randint(-60, 60)
        x, y = self.d.pointer()
        return self.pointer_to(x + dx, y + dy)

    def jump(self):
        into_window, fx, fy = self.rng.random() < 0.85, self.rng.random(), self.rng.random()
        if into_window:
            cx, cy, width, height = self.d.client_geometry(self.window)
            return self.pointer_to(cx + int(fx * width), cy + int(fy * height))
        return self.pointer_to(int(fx * self.screen.width_in_pixels),
                               int(fy * self.screen.height_in_pixels))

    def creep(self):
        """Pixel by pixel, mostly towards the Exit button."""
        steps, at_button = self.rng.randint(5, 80), self.rng.random() < 0.7
        fx, fy = self.rng.random(), self.rng.random()
        button = find_exit_button(self.d, self.window) if at_button else None
        if button:
            target = (button[0] + button[2] // 2, button[1] + button[3] // 2)
        else:
            target = (int(fx * self.screen.width_in_pixels),
                      int(fy * self.screen.height_in_pixels))
        x, y = self.d.pointer()
        for _ in range(steps):
            x += (target[0] > x) - (target[0] < x)
            y += (target[1] > y) - (target[1] < y)
            self.d.move_pointer(x, y)
        return "creep %d pixels towards %s, to (%d, %d)" % (steps, target, x, y)

    def click(self):
        number = self.rng.choice(BUTTONS)
        refused = self.refuse_button(number)
        if refused:
            return "click %d skipped: %s" % (number, refused)
        self.d.button(number)
        return "click %d at %s" % (number, self.d.pointer())

    def left(self, down):
        """The left button alone, down or up, for drags."""
        what = "press left" if down else "release left"
        if self.left_down == down:
            refused = "held already" if down else "not held"
        else:
            refused = self.refuse_button(1, held=not down)
        if refused:
            return "%s skipped: %s" % (what, refused)
        self.d.button(1, press=down, release=not down)
        self.left_down = down
        return "%s at %s" % (what, self.d.pointer())

    def key(self):
        keys = self.rng.choices([k for k, _ in KEYS], [w for _, w in KEYS])[0]
        self.d.key(*keys)
        return "key " + "+".join(keys)

    def close_burst(self):
        kinds = [self.rng.random() < 0.5 for _ in range(self.rng.randint(1, 20))]
        for delete in kinds:
            if delete:
                self.d.delete_window(self.window)
            else:
                self.d.net_close_window(self.window)
        return "%d close requests" % len(kinds)

    def resize(self):
        # Evenly spread in magnitude, so tiny and huge sizes both come up.
        width = int(LARGEST ** self.rng.random())
        height = int(LARGEST ** self.rng.random())
        self.window.configure(width=width, height=height)
        self.d.d.flush()
        return "resize to %d x %d" % (width, height)

    def move_window(self):
        x, y = self.rng.randint(-300, 1700), self.rng.randint(-200, 900)
        self.window.configure(x=x, y=y)
        self.d.d.flush()
        return "move the window to (%d, %d)" % (x, y)

    def minimise(self):
        self.d.minimise(self.window)
        # The window manager minimises in its own time, if at all (not in the
        # middle of a drag, say); a press meant for the window could meanwhile
        # reach the desktop behind it, where the wheel changes the desktop.
        try:
            self.d.wait_for(lambda: not self.d.is_viewable(self.window), "the window minimised",
                            1.0)
        except AssertionError:
            pass
        self.minimised = True
        return "minimise"

    def restore(self):
        self.d.restore(self.window)
        if self.minimised:
            self.d.wait_for(lambda: self.d.is_viewable(self.window),
                            "the window restored after a restore request", RESPONSE_SECONDS)
            self.minimised = False
        return "restore and activate"

    def answer(self):
        count = self.rng.randint(1, 8)
        answered = 0
        for _ in range(count):
            boxes = self.boxes()
            if not boxes:
                break
            box = boxes[-1]
            self.d.client_message(self.d.root, box, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0],
                                  WM_MESSAGE)
            # A box that does not get the focus in time is answered anyway;
            # the Return then goes where the focus is.
            try:
                self.d.wait_for(lambda: self.d.d.get_input_focus().focus == box,
                                "the box focused", 1.0)
            except AssertionError:
                pass
            self.d.key("Return")
            answered += 1
        return "answer up to %d boxes: %d answered" % (count, answered)

    def let_go(self):
        """At the end, the left button is let go off the window."""
        if not self.left_down:
            return "end"
        self.d.move_pointer(0, 0)
        self.d.button(1, press=False)
        self.left_down = False
        return "end: release left at (0, 0)"

    # Helpers.

    def pointer_to(self, x, y):
        x = min(max(x, 0), self.screen.width_in_pixels - 1)
        y = min(max(y, 0), self.screen.height_in_pixels - 1)
        self.d.move_pointer(x, y)
        return "pointer to (%d, %d)" % (x, y)

    def boxes(self):
        return [w for w in self.d.client_windows()
                if self.d.title(w) == BOX and self.d.pid(w) == self.pid
                and self.d.is_viewable(w)]

    def under_pointer(self):
        """The windows under the pointer, from the top level down."""
        # With the server held, no window on the way can go (a box closing,
        # a frame given up) between one step down and the next.
        self.d.d.grab_server()
        try:
            chain, window = [], self.d.root
            while True:
                child = window.query_pointer().child
                if not child:
                    return chain
                chain.append(child.id)
                window = child
        finally:
            self.d.d.ungrab_server()
            self.d.d.flush()

    def refuse_button(self, number, held=False):
        """Why the button must not go down or up here, if so. Only our own
        windows' client areas get presses: the window manager's frames and
        the desktop turn some into shading or a change of desktop. A button
        that clicks the Exit button is never pressed or released on it."""
        chain = self.under_pointer()
        ours = [self.window] + self.boxes()
        if not held and not any(w.id in chain for w in ours):
            return "not over a client area of ours"
        if number in CLICKS_EXIT and self.window.id in chain and self.near_exit_button():
            return "on the Exit button"
        return None

    def near_exit_button(self):
        # The window's repaint has run, so the screen shows the button where
        # it is.
        self.d.ping_twice(self.window, RESPONSE_SECONDS)
        button = find_exit_button(self.d, self.window)
        if not button:
            return False
        x, y = self.d.pointer()
        bx, by, width, height = button
        return bx - 3 <= x < bx + width + 3 and by - 3 <= y < by + height + 3

    # Invariants.

    def check(self):
        code = self.test.program.process.poll()
        if code is not None:
            raise AssertionError("the program ended with code %d" % code)
        self.read_stderr()
        if sanitizer_report(self.stderr.decode(errors="replace")):
            raise AssertionError("a sanitizer report on stderr")
        rss = self.rss_kb()
        self.largest_rss_kb = max(self.largest_rss_kb, rss)
        if rss > RSS_LIMIT_KB:
            raise AssertionError("resident memory %d kB above %d kB" % (rss, RSS_LIMIT_KB))
        self.d.wait_for(
            lambda: self.minimised or self.d.is_viewable(self.window) or self.boxes(),
            "the window or a box of ours shown", RESPONSE_SECONDS)
        self.d.ping(self.window, RESPONSE_SECONDS)

    def read_stderr(self):
        stream = self.test.program.process.stderr
        while True:
            chunk = stream.read1(65536)
            if not chunk:
                return
            self.stderr += chunk

    def rss_kb(self):
        with open("/proc/%d/status" % self.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def window_state(self):
        """What the X server and the window manager say about the window."""
        d, window = self.d, self.window

        def atoms(owner, name):
            prop = owner.get_full_property(d.atom(name), X.AnyPropertyType)
            return list(prop.value) if prop else None

        try:
            return ("mapped %s, WM_STATE %s, _NET_WM_STATE %s, desktop %s of %s, frame %s, "
                    "boxes %d" % (d.is_viewable(window), atoms(window, "WM_STATE"),
                                  [d.d.get_atom_name(a)
                                   for a in atoms(window, "_NET_WM_STATE") or []],
                                  atoms(window, "_NET_WM_DESKTOP"),
                                  atoms(d.root, "_NET_CURRENT_DESKTOP"),
                                  d.outer_geometry(window), len(self.boxes())))
        except Exception as error:
            return "unknown (%r)" % error

    def report(self, seed, error):
        window = self.window_state()
        # A program on its way out says why on stderr.
        try:
            code = self.test.program.wait(EXIT_SECONDS)
        except subprocess.TimeoutExpired:
            code = None
        self.read_stderr()
        return ("seed %d failed after %d steps: %s\nthe window: %s\nexit code: %s\n"
                "replay: TOUGHLUCK_MONKEY_SEED=%d; the last steps:\n%s\nstderr:\n%s"
                % (seed, self.steps, error, window, code, seed, "\n".join(self.log),
                   self.stderr.decode(errors="replace")))


class MonkeyTest(DesktopTest):
    def test_random_input_never_breaks_the_program(self):
        chosen = os.environ.get("TOUGHLUCK_MONKEY_SEED")
        seeds = [int(chosen)] if chosen else SEEDS
        for number, seed in enumerate(seeds):
            with self.subTest(seed=seed):
                if number:
                    self.start_program()
                monkey = Monkey(self, seed)
                try:
                    monkey.run(SECONDS / len(seeds))
                except Exception:  # whatever broke, the seed and the steps say how
                    self.fail(monkey.report(seed, traceback.format_exc()))
                print("seed %d: %d steps, resident memory up to %d MB"
                      % (seed, monkey.steps, monkey.largest_rss_kb // 1024))
                self.program.stop()


if __name__ == "__main__":
    unittest.main()
