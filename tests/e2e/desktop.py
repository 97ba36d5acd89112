# SPDX-License-Identifier: MIT
"""Looking at and driving the program from outside, as a user would: the X
server's windows, properties and pixels, and real input through XTest."""

import collections
import json
import math
import os
import re
import resource
import subprocess
import time
import unittest

from Xlib import X, XK, Xatom, Xutil, display, protocol
from Xlib.ext import xtest

EXE = os.environ["TOUGHLUCK_EXE"]
STATE = os.environ["TOUGHLUCK_DESKTOP_STATE"]
# The desktop's window manager, and how many device pixels across one of the
# program's own pixels covers there: a whole number, or a fraction such as 1.5.
WM = os.environ.get("TOUGHLUCK_DESKTOP_WM", "openbox")
SCALE = float(os.environ.get("TOUGHLUCK_DESKTOP_SCALE", "1"))
SCALE = int(SCALE) if SCALE.is_integer() else SCALE
# Each monitor's own scale, where the desktop gives them one (the primary's
# is SCALE).
SCREEN_SCALES = os.environ.get("TOUGHLUCK_SCREEN_SCALES")
# The keys each window manager closes the focused window with in its stock
# configuration (fvwm binds none; bspwm leaves keys to a daemon of its own).
CLOSE_KEYS = {
    "openbox": ("Alt_L", "F4"),
    "metacity": ("Alt_L", "F4"),
    "marco": ("Alt_L", "F4"),
    "kwin": ("Alt_L", "F4"),
    "xfwm4": ("Alt_L", "F4"),
    "icewm": ("Alt_L", "F4"),
    "fluxbox": ("Alt_L", "F4"),
    "jwm": ("Alt_L", "F4"),
    "awesome": ("Super_L", "Shift_L", "c"),
    "i3": ("Alt_L", "Shift_L", "q"),
    "herbstluftwm": ("Alt_L", "Shift_L", "c"),
}
# Window managers that tile: they give a window the size of its tile,
# whatever it asks for; the first two announce no frame around it.
TILING = {"i3", "bspwm", "herbstluftwm"}
FRAMES_UNANNOUNCED = {"i3", "bspwm"}
MOTIF_RESIZE, MOTIF_MOVE, MOTIF_CLOSE = 0x2, 0x4, 0x20  # functions of _MOTIF_WM_HINTS
IMAGE_STRIP = 2 << 20  # the most bytes of screen fetched in one request
# The events a request to the window manager is sent with.
WM_MESSAGE = X.SubstructureRedirectMask | X.SubstructureNotifyMask

# The toolkit's platform the program was built for: "qt", or "win32" for the
# Windows build, which runs under Wine here.
PLATFORM = os.environ.get("TOUGHLUCK_PLATFORM", "qt")
WINE = PLATFORM == "win32"

TITLE = " How on earth can this damned program be terminated ?"
# The refusal box is titled with the executable's file name.
BOX = "toughluck.exe" if WINE else "toughluck"
FACE = (400, 10)  # a client position where nothing is ever drawn on the window
# On the screen, in device pixels:
BUTTON_SIZE = (round(89 * SCALE), round(25 * SCALE))
MARGIN = round(32 * SCALE)  # the panel's invisible margin around the button
PANEL = (round(153 * SCALE), round(89 * SCALE))
# How far from the exact value a length the program works out in its own
# pixels may come out on the screen.
SLACK = math.ceil(SCALE) - 1
# How far a length drawn on the screen may be from its exact measure: at a
# fractional scale, a control's edge falls on a whole device pixel.
DRAWN_SLACK = 0 if isinstance(SCALE, int) else 1
# Whether the program under test is a sanitizer build, which is slower and
# larger.
SANITIZED = os.environ.get("TOUGHLUCK_SANITIZED") == "1"
# How long the program may take to end once it is told to or has to; a
# sanitizer build checks its whole heap for leaks on the way out, which takes
# a few seconds on a busy machine.
EXIT_SECONDS = 5.0 if SANITIZED else 1.0
# A 10 ms poll would make a hundred wake-ups in a second in which nothing
# happens; a program that sleeps then makes a few at the most.
QUIET_WAKE_UPS = 5
# Where the pointer moves outside the window: a 100 x 60 area by the corner
# of the screen, or of a Wine desktop, which the window leaves free.
ELSEWHERE = (5, 5, 100, 60)


def differs_under_wine(reason):
    """Marks a test that cannot hold under Wine, for the reason given, as
    expected to fail there; elsewhere it runs as it is."""
    assert reason
    return unittest.expectedFailure if WINE else (lambda test: test)


def near(values, expected, slack):
    return all(abs(a - b) <= slack for a, b in zip(values, expected, strict=True))


def display_name():
    with open(os.path.join(STATE, "display")) as f:
        return ":" + f.read().strip()


def wait_for(condition, what, timeout=5.0, seen=None, pause=None):
    """Polls until condition() gives a true value, and returns it. A timeout
    says what seen(), if given, tells of the state that was reached. Between
    looks, pause(seconds left) waits for something to change, where the
    caller has a way to be told; otherwise the look is repeated shortly."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        left = deadline - time.monotonic()
        if left < 0:
            raise AssertionError("timed out waiting for " + what
                                 + (": " + seen() if seen else ""))
        if pause:
            pause(left)
        else:
            time.sleep(0.01)


class Desktop:
    def __init__(self, name=None):
        """name: an X display of its own; the shared test desktop if None."""
        self.name = name or display_name()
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

    def wait_for(self, condition, what, timeout=5.0, seen=None):
        """Polls the X server until condition() gives a true value."""
        return wait_for(condition, what, timeout, seen)

    def wait_near(self, measure, expected, what, slack=0):
        """Waits until every number of measure() is within slack of the
        expected one, and fails with the last measure if none comes."""
        self.wait_for(lambda: near(measure(), expected, slack), what,
                      seen=lambda: "%s, not %s within %d" % (measure(), expected, slack))

    def screen_size(self):
        """(width, height) of the screen in device pixels."""
        screen = self.d.screen()
        return (screen.width_in_pixels, screen.height_in_pixels)

    def primary_corner(self):
        """The top-left corner of the primary monitor on the screen, from
        which the program counts its screen coordinates."""
        for line in self.run("xrandr", "--listmonitors").splitlines()[1:]:
            name, geometry = line.split()[1:3]
            if "*" in name:
                x, y = re.fullmatch(r"\d+/\d+x\d+/\d+\+(\d+)\+(\d+)", geometry).groups()
                return (int(x), int(y))
        return (0, 0)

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

    def pid(self, window):
        try:
            prop = window.get_full_property(self.atom("_NET_WM_PID"), X.AnyPropertyType)
            return prop.value[0] if prop else None
        except Exception:
            return None

    def find(self, title, pid=None):
        """The client window with the title, of the process pid if given."""
        for window in self.client_windows():
            if self.title(window) == title and (pid is None or self.pid(window) == pid):
                return window
        return None

    def wait_window(self, title, timeout=15.0, pid=None):
        return self.wait_for(lambda: self.find(title, pid), "a window titled %r" % title, timeout)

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
                            WM_MESSAGE)

    def minimise(self, window):
        """Asks the window manager to minimise the window, as its client may."""
        self.client_message(self.root, window, "WM_CHANGE_STATE", [Xutil.IconicState],
                            WM_MESSAGE)

    def restore(self, window):
        """Asks the window manager to bring the window back and activate it,
        as a taskbar does."""
        self.client_message(self.root, window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime, 0],
                            WM_MESSAGE)

    def iconic(self, window):
        """Whether the window manager has the window minimised."""
        try:
            prop = window.get_full_property(self.atom("WM_STATE"), X.AnyPropertyType)
        except Exception:
            return False
        return bool(prop) and prop.value[0] == Xutil.IconicState

    def maximised(self, window):
        """Whether the window manager has the window maximised both ways."""
        try:
            prop = window.get_full_property(self.atom("_NET_WM_STATE"), Xatom.ATOM)
        except Exception:
            return False
        wanted = {self.atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                  self.atom("_NET_WM_STATE_MAXIMIZED_HORZ")}
        return bool(prop) and wanted <= set(prop.value)

    def ping(self, window, timeout=5.0):
        """Returns once the window's client has answered a _NET_WM_PING, so
        it has taken every event sent to it before."""
        if self.pinger is None:
            # A connection of its own, so that the answers mix with no other
            # events and no other selection on the root window.
            # Qt sends its answer to the root window for StructureNotify,
            # Wine for SubstructureNotify.
            self.pinger = display.Display(self.name)
            self.pinger.screen().root.change_attributes(
                event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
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
        self.wait_for(answered, "an answer to the ping", timeout)

    def ping_twice(self, window, timeout=5.0):
        """Two answers in a row: whatever the program queued for itself
        before it gave the first, such as a repaint or the handling of a click,
        has run by the second."""
        self.ping(window, timeout)
        self.ping(window, timeout)

    def tile(self, window):
        """The client rectangle a tiling window manager has given the window,
        by its own account."""
        if WM == "bspwm":
            client = json.loads(self.run("bspc", "query", "-T", "-n", str(window.id)))["client"]
            # The rectangle's corner is that of the border around the window.
            rect, border = client["tiledRectangle"], client["borderWidth"]
            return (rect["x"] + border, rect["y"] + border, rect["width"], rect["height"])
        if WM == "herbstluftwm":
            geometry = self.run("herbstclient", "attr",
                                "clients.0x%x.content_geometry" % window.id)
            width, height, x, y = map(int, re.fullmatch(r"(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s*",
                                                        geometry).groups())
            return (x, y, width, height)
        nodes = [json.loads(self.run("i3-msg", "-t", "get_tree"))]
        while nodes:
            node = nodes.pop()
            if node.get("window") == window.id:
                outer, inner = node["rect"], node["window_rect"]
                return (outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"],
                        inner["height"])
            nodes.extend(node["nodes"] + node["floating_nodes"])
        raise AssertionError("i3 does not hold the window")

    def framed(self, window):
        """Whether the window manager has put its frame around the window;
        where it does not announce its frames, the window is taken as it is
        mapped."""
        return WM in FRAMES_UNANNOUNCED or self.frame_extents(window) != (0, 0, 0, 0)

    def motif_functions(self, window):
        """The window manager functions the window allows, by its Motif hints."""
        hints = window.get_full_property(self.atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
        flags, functions = hints.value[0], hints.value[1]
        return functions if flags & 1 else None

    def icon_sizes(self, window):
        """The sizes of the icons the window offers the desktop (none: no icon)."""
        prop = window.get_full_property(self.atom("_NET_WM_ICON"), X.AnyPropertyType)
        values, sizes = (prop.value if prop else []), []
        while len(values) >= 2:
            width, height = values[0], values[1]
            sizes.append((width, height))
            values = values[2 + width * height:]
        return sizes

    def stop(self, program):
        """Stops the program and returns its output once the window manager
        has let go of its windows, so that whatever starts next never meets
        a window manager still at it."""
        windows = {w.id for w in self.client_windows() if self.pid(w) == program.process.pid}
        output = program.stop()
        self.wait_for(lambda: not windows & {w.id for w in self.client_windows()},
                      "the window manager done with the program's windows")
        return output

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

    def run(self, *command):
        """Runs a desktop tool on this display and returns what it printed."""
        return subprocess.run(command, env=dict(os.environ, DISPLAY=self.name), check=True,
                              timeout=30, capture_output=True, text=True).stdout

    def activate(self, window):
        """Asks the window manager to give the window the keyboard focus, and
        returns once it has."""
        self.run("xdotool", "windowactivate", "--sync", str(window.id))

    def resize(self, window, width, height):
        """Asks for a new client size, as a program other than the window's
        own may; the window manager applies the window's size limits."""
        self.run("xdotool", "windowsize", str(window.id), str(width), str(height))

    def window_manager_close(self, window):
        """Closes the focused window the way the window manager's user does:
        with its keys, with fvwm's close button at the right end of the
        title bar, or with bspwm's command."""
        if WM == "bspwm":
            self.run("bspc", "node", "-c")
        elif WM == "fvwm":
            x, y, width, _ = self.client_geometry(window)
            self.move_pointer(x + width - 9, y - 9)
            self.button(1)
        else:
            self.key(*CLOSE_KEYS[WM])

    def taskbar_close(self, window):
        """Asks the window manager to close the window, as a taskbar does."""
        self.run("wmctrl", "-i", "-c", str(window.id))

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

    def image(self, x, y, width, height):
        """The screen rectangle's pixels as bytes, 4 a pixel (blue, green,
        red, unused), row by row."""
        # python-xlib copies a reply's whole buffer for every piece that
        # arrives, which makes a large image take very long; strips of a few
        # megabytes keep that short.
        rows = max(1, IMAGE_STRIP // (width * 4))
        return b"".join(
            self.root.get_image(x, y + top, width, min(rows, height - top), X.ZPixmap,
                                0xFFFFFFFF).data for top in range(0, height, rows))

    def pixels(self, x, y, width, height):
        """RGB tuples of a screen rectangle, row by row."""
        return rgb_rows(self.image(x, y, width, height), width)


def rgb_rows(data, width):
    """RGB tuples, row by row, of an image `width` pixels wide as
    Desktop.image gives it."""
    return [[(data[r + c * 4 + 2], data[r + c * 4 + 1], data[r + c * 4]) for c in range(width)]
            for r in range(0, len(data), width * 4)]


def box_unlike(data, width, face, origin, area=None):
    """The screen rectangle (x, y, width, height) around the pixels whose
    colour is not `face`, an RGB tuple, in an image `width` pixels wide as
    Desktop.image gives it, taken at `origin` on the screen; only those in
    `area` of the image, if given, count. None where there are none."""
    height = len(data) // (width * 4)
    left, top, area_width, area_height = area or (0, 0, width, height)
    right, bottom = min(left + area_width, width), min(top + area_height, height)
    left, top = max(left, 0), max(top, 0)
    if right <= left or bottom <= top:
        return None
    # Tests that follow the moving button look many times a second, so whole
    # rows of face are skipped by comparing their colour planes at once.
    face = bytes(reversed(face))
    face_planes = [bytes([channel]) * (right - left) for channel in face]
    xs, ys = [], []
    for r in range(top, bottom):
        row = data[(r * width + left) * 4:(r * width + right) * 4]
        if all(row[k::4] == face_planes[k] for k in range(3)):
            continue
        ys.append(r)
        xs.extend(left + c for c in range(right - left) if row[c * 4:c * 4 + 3] != face)
    if not xs:
        return None
    return (origin[0] + min(xs), origin[1] + min(ys), max(xs) - min(xs) + 1,
            max(ys) - min(ys) + 1)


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


def quiet_second_wake_ups(pid):
    """The process's context switches over the next second, in which the
    caller lets nothing happen; a program that sleeps while nothing can
    change makes at most QUIET_WAKE_UPS."""
    before = context_switches(pid)
    time.sleep(1.0)  # the span measured, not a wait for something
    return context_switches(pid) - before


def move_elsewhere(desktop, rate, seconds, origin=(0, 0)):
    """Moves the pointer round the area ELSEWHERE, taken from `origin` on the
    screen, `rate` times a second, each move on time whatever the one before
    took."""
    left, top, width, height = ELSEWHERE
    left, top = left + origin[0], top + origin[1]
    path = ([(left + x, top) for x in range(width)]
            + [(left + width, top + y) for y in range(height)])
    path += [(x, y) for x, y in reversed(path)]
    start = time.monotonic()
    for move in range(int(rate * seconds)):
        delay = start + move / rate - time.monotonic()
        if delay > 0:
            time.sleep(delay)  # the pace of the input, not a wait for anything
        desktop.move_pointer(*path[move % len(path)])


def before_exec(closed, descriptors, address_space):
    for fd in closed:
        os.close(fd)
    if descriptors:
        resource.setrlimit(resource.RLIMIT_NOFILE, descriptors)
    if address_space:
        resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))


class Program:
    """The real binary (or another one to compare it with), started on the
    test desktop and always stopped."""

    def __init__(self, env=None, closed=(), args=(), exe=EXE, descriptors=None,
                 address_space=None):
        """env: variables to set, or to remove where the value is None;
        closed: standard descriptors the program starts without;
        descriptors: the (soft, hard) limit on its open descriptors;
        address_space: the limit on its address space, in bytes."""
        # A locale of its own, so that the tester's cannot bring up the
        # locale gate's box instead of the window.
        environment = dict(os.environ, DISPLAY=display_name(), LC_ALL="C.UTF-8")
        if SCREEN_SCALES:
            environment["QT_SCREEN_SCALE_FACTORS"] = SCREEN_SCALES
        environment.update(env or {})
        environment = {name: value for name, value in environment.items() if value is not None}
        self.process = subprocess.Popen(
            [exe, *args], env=environment, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=lambda: before_exec(closed, descriptors, address_space))
        self.output = None

    def wait(self, timeout):
        return self.process.wait(timeout=timeout)

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        """Its output, once it has ended; the same again when called again."""
        if self.output is None:
            if self.alive():
                self.process.kill()
            out, err = self.process.communicate()
            self.output = (out.decode(errors="replace"), err.decode(errors="replace"))
        return self.output


class DesktopTest(unittest.TestCase):
    """Starts the program with its window up; stops it after each test.
    Positions and sizes in the window are given in the program's own pixels,
    those on the screen in device pixels."""

    env = None
    exe = EXE

    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.start_program()

    def start_program(self):
        """Starts the program, and returns once its window is framed, shown
        and painted."""
        self.desktop.move_pointer(5, 5)
        self.program = Program(self.env, exe=self.exe)
        self.addCleanup(self.stop_program, self.program)
        # Under Wine, the first program of a prefix waits for Wine's own
        # services to start, which takes Wine 10 on two busy cores past 15 s.
        self.window = self.desktop.wait_window(TITLE, timeout=60.0 if WINE else 15.0,
                                               pid=self.program.process.pid)
        self.desktop.wait_for(lambda: self.desktop.is_viewable(self.window)
                              and self.desktop.framed(self.window),
                              "the window framed and shown")
        # The first paint of a large window takes a while on a busy machine.
        self.exit_button(timeout=15.0)

    def exit_button(self, timeout=5.0):
        """The Exit button's screen rectangle, once the window is painted."""
        return self.desktop.wait_for(
            lambda: find_whole_exit_button(self.desktop, self.window),
            "the Exit button drawn whole", timeout,
            seen=lambda: "what differs from the window's face spans %s"
            % (find_exit_button(self.desktop, self.window),))

    def wait_button(self, condition, what):
        """The button's rectangle once condition(rectangle) holds."""

        def met():
            rect = self.exit_button()
            return rect if condition(rect) else None

        return self.desktop.wait_for(met, what)

    def stop_program(self, program):
        _, err = self.desktop.stop(program)
        if sanitizer_report(err):
            self.fail("sanitizer report:\n" + err)

    def client_to_screen(self, x, y):
        cx, cy, _, _ = self.desktop.client_geometry(self.window)
        return (cx + round(x * SCALE), cy + round(y * SCALE))

    def client_pixels(self, x, y, width, height):
        """RGB rows of the screen's pixels over a rectangle of the client area."""
        sx, sy = self.client_to_screen(x, y)
        return self.desktop.pixels(sx, sy, round(width * SCALE), round(height * SCALE))

    def save_client_picture(self, name, x, y, width, height):
        """Saves a rectangle of the client area, as it shows on the screen, as
        NAME.png in the desktop's directory, for a person to look at after
        the run; returns the file's path."""
        sx, sy = self.client_to_screen(x, y)
        path = os.path.join(STATE, name + ".png")
        subprocess.run(["import", "-window", "root", "-crop",
                        "%dx%d+%d+%d" % (width * SCALE, height * SCALE, sx, sy), path],
                       env=dict(os.environ, DISPLAY=self.desktop.name), check=True, timeout=30)
        return path

    def face(self):
        """The colour of the window's face."""
        return self.client_pixels(*FACE, 1, 1)[0][0]

    def wait_box(self):
        """The refusal box that holds the keyboard focus, the topmost one
        where boxes are nested, once it is up."""
        d = self.desktop

        def focused_box():
            focus = d.d.get_input_focus().focus
            return focus if focus in d.clients_titled(BOX) else None
        return d.wait_for(focused_box, "a box focused", timeout=20.0)

    def dismiss(self, box):
        d = self.desktop
        d.key("Return")
        d.wait_for(lambda: box not in d.clients_titled(BOX), "the box dismissed")

    def place(self):
        return self.desktop.outer_geometry(self.window)[:2]

    def settled_place(self):
        """The window's outer place once the window manager has put it where
        it stays: on its tile, or where the window asked to be. (The size may
        still change once while the program first fits its window into the
        frame; the place does not.) Under Wine, whose frames are measured its
        own way, the place as it is."""
        if WM in TILING:
            self.wait_on_tile()
        elif not WINE:
            self.wait_placed_as_asked()
        return self.place()

    def wait_on_tile(self):
        """Waits until the client area is the tile the window manager says
        it has given the window."""
        d = self.desktop
        d.wait_for(lambda: d.client_geometry(self.window) == d.tile(self.window),
                   "the client area on its tile",
                   seen=lambda: "%s on the tile %s" % (d.client_geometry(self.window),
                                                      d.tile(self.window)))

    def assert_window_as_it_was(self, where):
        self.assertTrue(self.program.alive())
        self.assertTrue(self.desktop.is_viewable(self.window))
        self.assertEqual(self.place(), where)

    def assert_refused(self, requests):
        """Each close request, made with the window focused, brings up the
        box while the window stays; Return dismisses the box."""
        d = self.desktop
        where = self.settled_place()
        for name, request in requests.items():
            with self.subTest(name):
                d.wait_for(lambda: d.d.get_input_focus().focus == self.window,
                           "the window focused")
                request()
                box = self.wait_box()
                self.assertNotEqual(box, self.window)
                self.assert_window_as_it_was(where)
                self.dismiss(box)
                d.ping(self.window)
                self.assert_window_as_it_was(where)

    def wait_placed_as_asked(self):
        """Waits for the outer geometry of the first showing: 80 % of the
        desktop, centred on it as if it started at the primary monitor's
        corner, once the window has taken the frame the window manager gave
        it into account."""
        d = self.desktop
        width, height = d.screen_size()
        x, y = d.primary_corner()
        d.wait_near(lambda: d.outer_geometry(self.window),
                    (x + width // 10, y + height // 10, width * 8 // 10, height * 8 // 10),
                    "the outer geometry", SLACK)

    def painted_to_the_edges(self):
        """Whether the rightmost column and the bottom row of the client area
        show the window's face, rather than what the program left unpainted,
        as far as they lie on the screen."""
        d = self.desktop
        cx, cy, width, height = d.client_geometry(self.window)
        screen_width, screen_height = d.screen_size()
        right, bottom = min(cx + width, screen_width), min(cy + height, screen_height)
        face = self.face()
        edges = d.pixels(right - 1, cy, 1, bottom - cy) + d.pixels(cx, bottom - 1, right - cx, 1)
        return all(p == face for row in edges for p in row)

    def exit_button_centred(self):
        """The button drawn inside a panel that sits in the middle of the
        client area as it is now (the window may still be settling into its
        frame, and is not painted at once)."""
        cx, cy, width, height = self.desktop.client_geometry(self.window)
        button = find_whole_exit_button(self.desktop, self.window)
        return button is not None and near(
            (button[0] - MARGIN - cx, button[1] - MARGIN - cy),
            (width // 2 - 76 * SCALE, height // 2 - 44 * SCALE), SLACK)

    def assert_exit_button_ends_the_program(self):
        """A click on the Exit button, reached as a user can, ends the program
        with 0 and no box."""
        d = self.desktop
        # A move over the window's face lets the pointer rest on the button.
        d.move_pointer(*self.client_to_screen(40, 300))
        d.ping(self.window)
        x, y, width, height = self.exit_button()
        d.move_pointer(x + width // 2, y + height // 2)
        d.ping(self.window)
        d.button(1)

        boxes = []

        def ended():
            boxes.extend(d.clients_titled(BOX))
            return self.program.process.poll() is not None

        d.wait_for(ended, "the program ended", timeout=2.0)
        self.assertEqual(self.program.process.returncode, 0)
        self.assertEqual(boxes, [])


def sanitizer_report(text):
    return any(mark in text for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                         "runtime error:"))


def find_exit_button(desktop, window):
    """Screen rectangle (x, y, width, height) of the Exit button, found as the
    bounding box of everything that differs from the window's face below the
    File title's row, in the part of the window that is on the screen."""
    cx, cy, width, height = desktop.client_geometry(window)
    screen = desktop.d.screen()
    left, top = max(cx, 0), max(cy + round(20 * SCALE), 0)
    width = min(cx + width, screen.width_in_pixels) - left
    height = min(cy + height, screen.height_in_pixels) - top
    if width <= 0 or height <= 0:
        return None
    data = desktop.image(left, top, width, height)
    # The face is what most of the first row shows: the button is narrower
    # than half of any window, and the row is painted also where a tiling
    # window manager left the bottom or the right edge unpainted.
    face = collections.Counter(rgb_rows(data[:width * 4], width)[0]).most_common(1)[0][0]
    return box_unlike(data, width, face, (left, top))


def find_whole_exit_button(desktop, window):
    """The Exit button's rectangle where the screen shows it whole: not before
    the window's first paint, nor in the middle of a redraw."""
    rect = find_exit_button(desktop, window)
    return rect if rect and near(rect[2:], BUTTON_SIZE, DRAWN_SLACK) else None
