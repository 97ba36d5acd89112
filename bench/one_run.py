# SPDX-License-Identifier: MIT
"""One run of a program on the benchmark's desktop, watched only from
outside: when its window is mapped and first painted, how often it wakes and
how much processor time it takes while the pointer rests away from the Exit
button and while it moves elsewhere at a mouse's report rates, its resident
memory once started, and how soon the Exit button's move reaches the screen
after the pointer lands on the button's margin; or, in a start-up run, only
the first two."""

import time

from desktop import (Desktop, Program, TITLE, context_switches, display_name,
                     find_whole_exit_button, move_elsewhere)
from screen_watch import ScreenWatch

AWAY = (5, 5)  # where the pointer rests: outside the window
# How often a mouse reports a move, as the pointer moves elsewhere: a plain
# USB mouse, a better one, a gaming mouse.
RATES = (125, 500, 1000)
# A user's locale rather than the tests' C, so that the locale check does
# its whole work.
LOCALE = {"LC_ALL": "en_US.UTF-8"}
START_SETTLE = 0.5  # s after the first answer to a ping before idling counts
PANEL_SETTLE = 0.05  # s without drawing: five periods of the poll
STEP = 5  # the poll's step, in pixels
SPAN = 48  # pixels each side of the button that a row read covers


def cpu_ticks(pid):
    """User and system time so far, in ticks of 10 ms."""
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def cost(pid, span, others=()):
    """Wake-ups a second of the process pid, and CPU ticks of 10 ms per 10 s
    of it and of each of the processes `others`, while span() runs."""
    pids = (pid, *others)
    switches, ticks, start = context_switches(pid), list(map(cpu_ticks, pids)), time.monotonic()
    span()
    seconds = time.monotonic() - start
    return ((context_switches(pid) - switches) / seconds,
            *((cpu_ticks(p) - before) * 10 / seconds for p, before in zip(pids, ticks)))


def button_left(desktop, row, left, width):
    """The button's left edge on a row through it, given where it was: the
    first pixel from the left that differs from the window's face."""
    x = left - SPAN
    pixels = desktop.pixels(x, row, width + 2 * SPAN, 1)[0]
    return x + next(i for i, pixel in enumerate(pixels) if pixel != pixels[0])


def reactions(desktop, watch, window, moves):
    """(first move, first poll step) in ms after each of `moves` pointer
    moves onto the margin, 10 pixels beside the button on its middle row,
    left and right in turn, so that the panel ends where it started."""
    left, top, width, height = find_whole_exit_button(desktop, window)
    row = top + height // 2
    found = []
    for move in range(moves):
        pointer = (left - 10, row) if move % 2 == 0 else (left + width - 1 + 10, row)
        count = watch.drawn_count()
        start = time.monotonic()
        desktop.move_pointer(*pointer)
        first = step = None
        while step is None:
            count, when = watch.next_drawing(window.id, count, 2.0)
            now = button_left(desktop, row, left, width)
            if now != left and first is None:
                first = when
            if abs(now - left) >= STEP:
                step = when
        found.append(((first - start) * 1000, (step - start) * 1000))
        watch.wait_quiet(window.id, PANEL_SETTLE)
        desktop.move_pointer(*AWAY)
        desktop.ping(window)
        watch.wait_quiet(window.id, PANEL_SETTLE)
        left = button_left(desktop, row, left, width)
    return found


def start(desktop, watch, exe):
    """Starts the program `exe` with the pointer away from where its window
    comes; returns it, its window and its start-up figures in ms."""
    desktop.move_pointer(*AWAY)
    start = time.monotonic()
    program = Program(LOCALE, exe=exe)
    try:
        mapped = watch.wait(watch.first_map, "the window of %s mapped" % exe)
        window = desktop.wait_window(TITLE)
        frame = watch.wait(lambda: watch.first_frame(window.id), "the first frame of " + exe)
        desktop.wait_for(lambda: find_whole_exit_button(desktop, window),
                         "the Exit button drawn whole")
        desktop.ping(window)
    except BaseException:
        program.stop()
        raise
    return program, window, {"mapped": (mapped - start) * 1000, "frame": (frame - start) * 1000}


def start_up(exe):
    """The start-up figures of one start of the program `exe`."""
    desktop = Desktop()
    watch = ScreenWatch(display_name())
    try:
        program, _, figures = start(desktop, watch, exe)
        desktop.stop(program)
        return figures
    finally:
        watch.close()
        desktop.close()


def run(exe, idle_seconds, moves, moving_seconds):
    """The figures of one full run of the program `exe`."""
    desktop = Desktop()
    watch = ScreenWatch(display_name())
    try:
        program, window, figures = start(desktop, watch, exe)
        try:
            pid = program.process.pid
            time.sleep(START_SETTLE)
            figures["wakeups"], figures["ticks"] = cost(pid, lambda: time.sleep(idle_seconds))
            figures["memory"] = resident_mib(pid)
            for rate in RATES:
                figures["moving", rate] = cost(
                    pid, lambda: move_elsewhere(desktop, rate, moving_seconds))
            desktop.move_pointer(*AWAY)
            desktop.ping(window)
            figures["reactions"] = reactions(desktop, watch, window, moves)
        finally:
            desktop.stop(program)
        return figures
    finally:
        watch.close()
        desktop.close()
