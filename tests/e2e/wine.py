# SPDX-License-Identifier: MIT
"""A Windows program under Wine, watched from outside: in windows of its own
on the X server (how the tests run the Windows build), or inside a Wine
desktop, one X window in which Wine draws every Windows window itself."""

import collections
import os
import signal
import subprocess

from desktop import TITLE, box_unlike, display_name, find_whole_exit_button, rgb_rows, wait_for

# Debian's wine command finds the loader, wherever a release puts it.
WINE = "wine"
DESKTOP_NAME = "toughluck-test"


def wine_environment(**variables):
    """The environment for a Wine command on the test desktop: Debian's Wine
    10 aborts wherever TMPDIR is set (tests/e2e/wine-prefix)."""
    environment = dict(os.environ, DISPLAY=display_name(), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
    environment.update(variables)
    environment.pop("TMPDIR", None)
    return environment


def wine_release():
    """The major version of the Wine the tests run, 10 for "wine-10.0 (...)"."""
    version = subprocess.run([WINE, "--version"], capture_output=True, text=True,
                             env=wine_environment()).stdout
    return int(version.split("-")[1].split(".")[0])


def processes(prefix, name):
    """The pids of the processes called `name` that run in the Wine prefix."""
    found = []
    for entry in os.listdir("/proc"):
        try:
            with open("/proc/%s/comm" % entry) as comm:
                if comm.read().strip() != name[:15]:
                    continue
            with open("/proc/%s/environ" % entry, "rb") as environ:
                if b"WINEPREFIX=%s\0" % prefix.encode() in environ.read():
                    found.append(int(entry))
        except (OSError, ValueError):
            continue
    return found


def command_line(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as arguments:
            return arguments.read()
    except OSError:
        return b""


def running(pids):
    return set(pids) & {int(entry) for entry in os.listdir("/proc") if entry.isdigit()}


class WineProgram:
    """The Windows program `exe` started in the Wine prefix, in its own
    windows or, where `screen` gives a size, in a Wine desktop of that many
    pixels; the constructor returns once its window is drawn. Its pid is
    that of the Windows process, which a Wine desktop starts on its own."""

    def __init__(self, desktop, prefix, exe, screen=None):
        self.desktop, self.prefix, self.name = desktop, prefix, os.path.basename(exe)
        environment = wine_environment(WINEPREFIX=prefix)
        command = [WINE, exe] if screen is None else [
            WINE, "explorer", "/desktop=%s,%s" % (DESKTOP_NAME, screen), exe]
        self.launcher = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        try:
            self.pid = wait_for(lambda: (processes(prefix, self.name) or [None])[0],
                                "%s running" % self.name, 15)
            # wineserver64 on Debian 12 and 13, wineserver elsewhere.
            self.server = wait_for(lambda: (processes(prefix, "wineserver64")
                                            + processes(prefix, "wineserver") or [None])[0],
                                   "the Wine server running", 15)
            if screen is None:
                self.window = desktop.wait_window(TITLE)
            else:
                # "Wine desktop" up to Wine 9, "Wine Desktop" from Wine 10 on.
                titles = ["%s - Wine %s" % (DESKTOP_NAME, word) for word in ("desktop", "Desktop")]
                self.window = desktop.wait_for(
                    lambda: next(filter(None, map(desktop.find, titles)), None),
                    "the Wine desktop's window", 15)
            self.geometry = desktop.client_geometry(self.window)
            if screen is None:
                desktop.wait_for(lambda: find_whole_exit_button(desktop, self.window),
                                 "the Exit button drawn whole", 15)
            else:
                desktop.wait_for(lambda: self.exit_button_in_wine_desktop(),
                                 "the Exit button drawn in the Wine desktop", 15)
        except BaseException:
            self.stop()
            raise

    def exit_button_in_wine_desktop(self):
        """The Exit button's screen rectangle inside the Wine desktop: what
        differs from the face of the program's window inside its client area,
        below the File title's row; nothing before the window is drawn. The
        face is the colour that most pixels of the desktop show, other than
        the desktop's own at its corner; the client area is made of the rows
        mostly of that colour below the title bar, less the frame."""
        left, top, width, height = self.geometry
        data = self.desktop.image(left, top, width, height)
        rows = rgb_rows(data, width)
        counts = collections.Counter(pixel for row in rows for pixel in row)
        del counts[rows[0][0]]
        if not counts:
            return None
        face = counts.most_common(1)[0][0]
        wide = [sum(pixel == face for pixel in row) > width // 2 for row in rows]
        if not any(wide):
            return None
        first = wide.index(True)
        # The frame's top edge is of the face's colour too; the title bar is not.
        first += next((i for i, is_wide in enumerate(wide[first:]) if not is_wide), 0)
        first += next((i for i, is_wide in enumerate(wide[first:]) if is_wide), 0)
        last = len(wide) - 1 - wide[::-1].index(True)
        # Caught while it is drawn, the window may show its title bar and no
        # face below it yet.
        columns = [x for x, pixel in enumerate(rows[first]) if pixel == face]
        if not columns:
            return None
        frame = 8
        inside = (columns[0] + frame, first + 20, columns[-1] - columns[0] - 2 * frame,
                  last - first - 20 - frame)
        return box_unlike(data, width, face, (left, top), inside)

    def stop(self):
        """Ends the program and its Wine desktop, if any, and returns once
        the window manager has let go of their windows."""
        doomed = processes(self.prefix, self.name) + [
            pid for pid in processes(self.prefix, "explorer.exe")
            if b"/desktop=%s," % DESKTOP_NAME.encode() in command_line(pid)]
        for pid in doomed:
            os.kill(pid, signal.SIGKILL)
        self.launcher.wait()
        wait_for(lambda: not running(doomed), "the program gone")
        window = getattr(self, "window", None)
        if window is not None:
            self.desktop.wait_for(
                lambda: window.id not in {w.id for w in self.desktop.client_windows()},
                "the window manager done with the program's windows")
