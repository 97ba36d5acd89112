# SPDX-License-Identifier: MIT
"""Notes, on a connection and a thread of its own, when the window manager
maps a top-level window and whenever something is drawn into one, each with
the moment it arrived. Nothing else runs on that connection, so no round trip
of the benchmark delays the notes; the benchmark waits on them without
spinning, and so takes no processor time from the program it measures."""

import select
import threading
import time

from Xlib import X, display
from Xlib.ext import damage

from desktop import wait_for


class ScreenWatch:
    def __init__(self, name):
        self.d = display.Display(name)
        self.d.damage_query_version()
        self.d.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.changed = threading.Condition()
        self.mapped = []  # when each top-level window was mapped
        self.drawn = []  # (when, window id, area, window geometry)
        self.running = True
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def close(self):
        self.running = False
        self.thread.join()
        self.d.close()

    def watch(self):
        while self.running:
            select.select([self.d], [], [], 0.1)
            while self.d.pending_events():
                self.note(self.d.next_event(), time.monotonic())

    def note(self, event, when):
        if event.type == X.CreateNotify and not event.override:
            # Drawing into a new window follows its map, and that needs the
            # window manager's answer: the watch is on before the first frame.
            event.window.damage_create(damage.DamageReportRawRectangles)
            self.d.flush()
        elif event.type == X.MapNotify and not event.override:
            # A client window is mapped inside its frame, which the window
            # manager maps right after it; only the frame is the root's child.
            with self.changed:
                self.mapped.append(when)
                self.changed.notify_all()
        elif event.type == self.d.extension_event.DamageNotify:
            with self.changed:
                self.drawn.append((when, event.drawable.id, event.area, event.drawable_geometry))
                self.changed.notify_all()

    def wait(self, found, what, timeout=15.0):
        """Waits until found() gives a value, and returns it; found() is
        looked at again each time a note comes."""
        with self.changed:
            return wait_for(found, what, timeout, pause=self.changed.wait)

    def first_map(self):
        """When the first top-level window was mapped, or None."""
        with self.changed:
            return self.mapped[0] if self.mapped else None

    def first_frame(self, window):
        """When something first covered at least half of the window: its first
        frame, rather than a strip copied by the server or the window manager."""
        for when, drawable, area, geometry in self.drawn:
            if (drawable == window
                    and 2 * area.width * area.height >= geometry.width * geometry.height):
                return when
        return None

    def drawn_count(self):
        with self.changed:
            return len(self.drawn)

    def next_drawing(self, window, count, timeout):
        """Waits for drawing into the window beyond the first `count` notes;
        returns the count so far and when the last such drawing arrived."""

        def found():
            times = [when for when, drawable, _, _ in self.drawn[count:] if drawable == window]
            return (len(self.drawn), times[-1]) if times else None

        return self.wait(found, "drawing into the window", timeout)

    def wait_quiet(self, window, span):
        """Returns once `span` seconds have passed without drawing into the
        window."""
        while True:
            count = self.drawn_count()
            with self.changed:
                if not self.changed.wait_for(
                        lambda: any(d == window for _, d, _, _ in self.drawn[count:]), span):
                    return
