"""Looking at and driving the program from outside, as a user would: the X
server's windows, properties and pixels, and real input through XTest."""

import os
import subprocess
import time
import unittest

from Xlib import X, XK, display, protocol
from Xlib.ext import xtest

EXE = os.environ["TOUGHLUCK_EXE"]
STATE = os.environ["TOUGHLUCK_DESKTOP_STATE"]
TITLE = " How on earth can this damned program be terminated ?"
BUTTON_SIZE = (89, 25)


def display_name():
    with open(os.path.join(STATE, "display")) as f:
        return ":" + f.read().strip()


def wait_for(condition, what, timeout=5.0):
    """Polls until condition() gives a true value, and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.01)


class Desktop:
    def __init__(self):
        self.name = display_name()
        self.d = display.Display(self.name)
        self.root = self.d.screen().root
        self.pings = 0
        self.pinger = None

    def close(self):
        if self.pinger:
            self.pinger.close()
        self.d.close()

    def atom(self, name):
        return self.d.intern_atom(name)

    def wait_for(self, condition, what, timeout=5.0):
        """Polls the X server until condition() gives a true value."""
        return wait_for(condition, what, timeout)

    def client_windows(self):
        """Top-level client windows the window manager knows, newest last."""
        prop = self.root.get_full_property(self.atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        return [self.d.create_resource_object("window", w) for w in (prop.value if prop else [])]

    def title(self, window):
        try:
            prop = window.get_full_property(self.atom("_NET_WM_NAME"), self.atom("UTF8_STRING"))
            if prop:
                return prop.value.decode()
            name = window.get_wm_name()
            return name.decode() if isinstance(name, bytes) else name
        except Exception:
            return None

    def find(self, title):
        for window in self.client_windows():
            if self.title(window) == title:
                return window
        return None

    def wait_window(self, title, timeout=15.0):
        return self.wait_for(lambda: self.find(title), "a window titled %r" % title, timeout)

    def is_viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except Exception:
            return False

    def clients_titled(self, title):
        """Client windows with the title anywhere in the tree, also those the
        window manager has not taken yet. A client leader has no class and is
        left out."""
        found, pending = [], [self.root]
        while pending:
            try:
                children = pending.pop().query_tree().children
            except Exception:
                continue
            pending.extend(children)
            found.extend(w for w in children if self.title(w) == title and self.has_class(w))
        return found

    def has_class(self, window):
        try:
            return window.get_wm_class() is not None
        except Exception:
            return False

    def client_message(self, destination, window, type_name, data, mask=0):
        event = protocol.event.ClientMessage(window=window, client_type=self.atom(type_name),
                                             data=(32, (list(data) + [0] * 5)[:5]))
        destination.send_event(event, event_mask=mask)
        self.d.flush()

    def delete_window(self, window):
        """Asks the window's client to close it, as a window manager does."""
        self.client_message(window, window, "WM_PROTOCOLS",
                            [self.atom("WM_DELETE_WINDOW"), X.CurrentTime])

    def net_close_window(self, window):
        """Asks the window manager to close the window, as a pager does."""
        self.client_message(self.root, window, "_NET_CLOSE_WINDOW", [X.CurrentTime, 2],
                            X.SubstructureRedirectMask | X.SubstructureNotifyMask)

    def ping(self, window):
        """Returns once the window's client has answered a _NET_WM_PING, so
        it has taken every event sent to it before."""
        if self.pinger is None:
            # A connection of its own, so that the answers mix with no other
            # events and no other selection on the root window.
            self.pinger = display.Display(self.name)
            self.pinger.screen().root.change_attributes(event_mask=X.StructureNotifyMask)
            self.pinger.sync()
        self.pings += 1
        stamp, ping = self.pings, self.atom("_NET_WM_PING")
        self.client_message(window, window, "WM_PROTOCOLS", [ping, stamp, window.id])

        def answered():
            while self.pinger.pending_events():
                event = self.pinger.next_event()
                if (event.type == X.ClientMessage and event.window.id == self.root.id
                        and list(event.data[1][:2]) == [ping, stamp]):
                    return True
            return False
        self.wait_for(answered, "an answer to the ping")

    def frame_extents(self, window):
        prop = window.get_full_property(self.atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        return tuple(prop.value) if prop else (0, 0, 0, 0)

    def client_geometry(self, window):
        """(x, y, width, height) of the client area on the screen."""
        geometry = window.get_geometry()
        origin = window.translate_coords(self.root, 0, 0)
        return (-origin.x, -origin.y, geometry.width, geometry.height)

    def outer_geometry(self, window):
        left, right, top, bottom = self.frame_extents(window)
        x, y, width, height = self.client_geometry(window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def watch_mapping(self):
        """Starts noting the top-level windows that get mapped from now on."""
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()

    def mapped_windows(self):
        """The top-level windows mapped since watch_mapping, as far as the
        server has told so far (window manager frames among them)."""
        self.d.sync()
        mapped = []
        while self.d.pending_events():
            event = self.d.next_event()
            if event.type == X.MapNotify:
                mapped.append(event.window)
        return mapped

    def activate(self, window):
        """Asks the window manager to give the window the keyboard focus, and
        returns once it has."""
        subprocess.run(["xdotool", "windowactivate", "--sync", str(window.id)],
                       env=dict(os.environ, DISPLAY=self.name), check=True, timeout=30)

    def resize(self, window, width, height):
        """Asks for a new client size, as a program other than the window's
        own may; the window manager applies the window's size limits."""
        subprocess.run(["xdotool", "windowsize", str(window.id), str(width), str(height)],
                       env=dict(os.environ, DISPLAY=self.name), check=True, timeout=30)

    def move_pointer(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def pointer(self):
        reply = self.root.query_pointer()
        return (reply.root_x, reply.root_y)

    def button(self, number=1, press=True, release=True):
        if press:
            xtest.fake_input(self.d, X.ButtonPress, number)
        if release:
            xtest.fake_input(self.d, X.ButtonRelease, number)
        self.d.sync()

    def key(self, *names):
        """Presses the named keys in order and releases them in reverse."""
        codes = [self.d.keysym_to_keycode(XK.string_to_keysym(n)) for n in names]
        for code in codes:
            xtest.fake_input(self.d, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def pixels(self, x, y, width, height):
        """RGB tuples of a screen rectangle, row by row."""
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        return [[(data[(r * width + c) * 4 + 2], data[(r * width + c) * 4 + 1],
                  data[(r * width + c) * 4]) for c in range(width)] for r in range(height)]


def context_switches(pid):
    """Times the process's threads have been switched out, willingly or not:
    a thread that sleeps in its event loop adds none."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/status" % (pid, task)) as status:
            for line in status:
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    total += int(line.split()[1])
    return total


class Program:
    """The real binary (or another one to compare it with), started on the
    test desktop and always stopped."""

    def __init__(self, env=None, exe=EXE):
        # A locale of its own, so that the tester's cannot bring up the
        # locale gate's box instead of the window.
        environment = dict(os.environ, DISPLAY=display_name(), LC_ALL="C.UTF-8")
        environment.update(env or {})
        self.process = subprocess.Popen([exe], env=environment, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)

    def wait(self, timeout):
        return self.process.wait(timeout=timeout)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.kill()
        out, err = self.process.communicate()
        return out.decode(errors="replace"), err.decode(errors="replace")


class DesktopTest(unittest.TestCase):
    """Starts the program with its window up; stops it after each test."""

    env = None

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.move_pointer(5, 5)
        self.program = Program(self.env)
        self.addCleanup(self.stop_program)
        self.window = self.desktop.wait_window(TITLE)
        self.desktop.wait_for(lambda: self.desktop.is_viewable(self.window)
                              and self.desktop.frame_extents(self.window) != (0, 0, 0, 0),
                              "the window framed and shown")
        self.exit_button()

    def exit_button(self):
        """The Exit button's screen rectangle, once the window is painted."""
        return self.desktop.wait_for(lambda: find_whole_exit_button(self.desktop, self.window),
                                     "the Exit button drawn whole")

    def stop_program(self):
        out, err = self.program.stop()
        if "ERROR: AddressSanitizer" in err or "runtime error:" in err:
            self.fail("sanitizer report:\n" + err)

    def client_to_screen(self, x, y):
        cx, cy, _, _ = self.desktop.client_geometry(self.window)
        return (cx + x, cy + y)

    def client_pixels(self, x, y, width, height):
        """RGB rows of a rectangle given in the window's client coordinates."""
        sx, sy = self.client_to_screen(x, y)
        return self.desktop.pixels(sx, sy, width, height)


def find_exit_button(desktop, window):
    """Screen rectangle (x, y, width, height) of the Exit button, found as the
    bounding box of everything that differs from the window's face below the
    File title's row."""
    cx, cy, width, height = desktop.client_geometry(window)
    top = 20
    if width <= 0 or height <= top:
        return None
    # Tests that follow the moving button look many times a second, so whole
    # rows of face are skipped by comparing their colour planes at once.
    data = desktop.root.get_image(cx, cy + top, width, height - top, X.ZPixmap,
                                  0xFFFFFFFF).data
    stride = width * 4
    last = len(data) - stride
    face = data[last + (width // 2) * 4:last + (width // 2) * 4 + 3]
    face_planes = [bytes([channel]) * width for channel in face]
    xs, ys = [], []
    for r in range(len(data) // stride):
        row = data[r * stride:(r + 1) * stride]
        if all(row[k::4] == face_planes[k] for k in range(3)):
            continue
        ys.append(r)
        xs.extend(c for c in range(width) if row[c * 4:c * 4 + 3] != face)
    if not xs:
        return None
    return (cx + min(xs), cy + top + min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def find_whole_exit_button(desktop, window):
    """The Exit button's rectangle where the screen shows it whole: not before
    the window's first paint, nor in the middle of a redraw."""
    rect = find_exit_button(desktop, window)
    return rect if rect and rect[2:] == BUTTON_SIZE else None
